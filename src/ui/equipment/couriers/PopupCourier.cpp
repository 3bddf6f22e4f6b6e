/*
 * Runs the courier popup and the menu's copy of the equipped courier. Each opening rebuilds the
 * cells, pairs them with models by place and selects the equipped courier; clicks then move the
 * selection, which the buttons act on. A purchase or an upgrade changes the profile, saves it, and
 * refreshes the cells and the side panel from it. Upgrading and equipping also raise
 * UPDATE_COURIER_UI, to which the menu's copy answers. The selection lives in two places, the id
 * in currentIndexSelect and the cells' selector nodes, and OnClickItem keeps them together.
 */
#include "ui/equipment/couriers/PopupCourier.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "core/utility/DeveloperKeys.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "data/companions/CourierDataConfig.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr int DEVELOPER_FOOD = 1000;
constexpr const char* DEVELOPER_FOOD_KEY = "Space";
constexpr float LEVEL_UP_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UICourierItemGroup);
REGISTER_COMPONENT(PopupCourier);
REGISTER_COMPONENT(UICourierManager);

// Child 0 is the form below COURIER_LEVEL_MAX and child 1 the form from that level on, so their
// order in the model matters. A missing child is skipped.
void ActiveCourierForm(Ref<Node> model, int level) {
    const bool isLast = level >= GameData::COURIER_LEVEL_MAX;
    if (model->ChildCount() > 0) model->Child(0)->SetActive(!isLast);
    if (model->ChildCount() > 1) model->Child(1)->SetActive(isLast);
}

void UICourierItemGroup::Describe(Fields& fields) {
    fields("m_Icon", m_Icon);
    fields("m_Level", m_Level);
    fields("m_Button", m_Button);
    fields("m_Selector", m_Selector);
    fields("m_Lock", m_Lock);
}

void UICourierItemGroup::Setup(std::shared_ptr<CourierDataConfig> courier, Action onClick) {
    data = std::move(courier);
    // The old handlers go before the new one is added, so that a cell set up twice answers a click
    // once.
    m_Button->m_OnClick.Clear();
    // Couriers count from 1 and their sprites from 0: courier 1 takes sprite 0.
    m_Icon->SetSprite(SpriteManager::Instance()->GetCourierItemSprite(data->id - 1));
    UpdateLevelText();
    GUIManager::AddClickEvent(m_Button, std::move(onClick));
}

void UICourierItemGroup::UpdateData() {
    // Takes the profile's current record, or keeps the held one when the profile has none, so that
    // data does not become null here.
    if (const auto fresh = Profile().GetCourierByID(data->id)) data = fresh;
}

void UICourierItemGroup::UpdateLevelText() {
    m_Level->SetText(std::to_string(data->lv));
}

void UICourierItemGroup::OnSelect() {
    Show(m_Selector, true);
}

void UICourierItemGroup::OnDeSelect() {
    Show(m_Selector, false);
}

bool UICourierItemGroup::IsSelected() const {
    // The selector node is itself the record of the choice. PopupCourier::SelectedCell reads it to
    // decide which courier is bought or fed, so hiding it for looks alone would change what the
    // buttons do.
    return m_Selector->IsActiveSelf();
}

// The argument is the unlocked state, not the lock's: true hides the lock.
void UICourierItemGroup::SetLock(bool isUnlocked) {
    Show(m_Lock, !isUnlocked);
}

void PopupCourier::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_StudioPrefab", m_StudioPrefab);
    fields("m_TextSpeed", m_TextSpeed);
    fields("m_TextVision", m_TextVision);
    fields("m_TextFood", m_TextFood);
    fields("m_TextName", m_TextName);
    fields("m_TextLevel", m_TextLevel);
    fields("m_TextUpgradeCost", m_TextUpgradeCost);
    fields("m_TextGoldPrice", m_TextGoldPrice);
    fields("m_TextGemPrice", m_TextGemPrice);
    fields("m_TextEquip", m_TextEquip);
    fields("m_TextRarity", m_TextRarity);
    fields("m_ImageRarity", m_ImageRarity);
    fields("m_SpriteRarity", m_SpriteRarity);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonBuyGold", m_ButtonBuyGold);
    fields("m_ButtonBuyGem", m_ButtonBuyGem);
    fields("m_ButtonEquip", m_ButtonEquip);
    fields("Maximum", Maximum);
    fields("Upgradeable", Upgradeable);
    fields("m_UpgradeEffect", m_UpgradeEffect);
    fields("m_Blocker", m_Blocker);
    fields("m_ListParent", m_ListParent);
    fields("m_LevelProgress", m_LevelProgress);
    fields("m_CellPrefab", m_CellPrefab);
}

void PopupCourier::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("ActiveSelectedPetIntro", [this] { ActiveSelectedPetIntro(); });
}

// The models stand far from every scene, in a studio of their own, and the popup shows them through its camera.
void PopupCourier::OnCreate() {
    m_ID = UIID::POPUP_COURIER;
    Init(false);
    // Without a studio both model lists stay empty, and the cells are paired with null models.
    if (!m_StudioPrefab) return;
    m_Studio = m_StudioPrefab.Instantiate();
    // The studio is not made under the popup, so its active state is matched by hand, here and
    // then in OnEnable and OnDisable.
    m_Studio->SetActive(Self().IsActive());
    if (const Ref<Node> models = m_Studio->FindDescendant("Couriers")) m_ObjCourier = models->Children();
    if (const Ref<Node> intros = m_Studio->FindDescendant("Intros")) m_PetIntroModel = intros->Children();
}

void PopupCourier::OnFirstFrame() {
    GUIManager::AddClickEvent(m_ButtonClose, this, &PopupCourier::OnClose);
    GUIManager::AddClickEvent(m_ButtonUpgrade, this, &PopupCourier::OnUpgrade);
    GUIManager::AddClickEvent(m_ButtonBuyGold, this, &PopupCourier::OnBuyGoldCourier);
    GUIManager::AddClickEvent(m_ButtonBuyGem, this, &PopupCourier::OnBuyGemCourier);
    GUIManager::AddClickEvent(m_ButtonEquip, this, &PopupCourier::EquipCourier);
}

// The order matters: Setup makes the cells that OnClickItem searches, and OnClickItem sets the
// selection that UpdateUICourier then draws.
void PopupCourier::OnEnable() {
    if (m_Studio) m_Studio->SetActive(true);
    Setup();
    OnClickItem(Profile().GetEquipedCourierID());
    UpdateUICourier();
}

void PopupCourier::OnDisable() {
    if (m_Studio) m_Studio->SetActive(false);
    if (m_Blocker) Show(m_Blocker, false);
}

void PopupCourier::OnDestroy() {
    // The popup made the studio outside its own node, so it has to remove it too.
    if (m_Studio) m_Studio->Destroy();
    UICanvas::OnDestroy();
}

void PopupCourier::OnUpdate() {
    // Read anew each frame, so that food gained or spent anywhere shows without an event.
    m_TextFood->SetText(std::to_string(Profile().GetCourierFood()));
    if (DeveloperKeys::WasPressed(DEVELOPER_FOOD_KEY)) Profile().AddCourierFood(DEVELOPER_FOOD);
}

void PopupCourier::Setup() {
    // The pairs are dropped before the old cells are destroyed, so that m_Dic keeps none of them.
    m_Dic.clear();
    for (const Ref<Node>& old : m_ListParent->Children()) old->Destroy();
    const auto couriers = Profile().GetAllCourier();
    for (int i = 0; i < std::ssize(couriers); ++i) {
        const Ref<Node> made = m_CellPrefab.Instantiate(m_ListParent);
        made->SetLocalPosition(Vec3(0));
        made->SetLocalScale(1);
        const Ref<UICourierItemGroup> cell = made->GetComponent<UICourierItemGroup>();
        // The id is captured by value, because the click comes long after the loop has ended.
        cell->Setup(couriers[i], {this, [this, id = couriers[i]->id] { OnClickItem(id); }});
        // The pairing goes by place in the profile's list, not by id. With five couriers and four
        // models the fifth cell gets a null model, so code that walks m_Dic tests the model before
        // using it.
        m_Dic.emplace_back(cell, i < std::ssize(m_ObjCourier) ? m_ObjCourier[i] : nullptr);
    }
}

void PopupCourier::OnClickItem(int id) {
    // With nothing equipped the popup opens on courier 1.
    if (id == PlayerProfile::NO_COURIER) id = 1;
    for (const auto& [cell, model] : m_Dic) {
        if (cell->data->id == id) {
            // Set before UpdateUIPanel, which reads it for the equip button.
            currentIndexSelect = id;
            if (model) {
                model->SetActive(true);
                ActiveCourierForm(model, cell->data->lv);
            }
            UpdateUIPanel(cell->data);
        } else if (model) {
            // The models share one studio, so the others are switched off to leave only the chosen
            // one in view.
            model->SetActive(false);
        }
    }
    // The highlight moves in a pass of its own, after the selection is settled, so that the cell
    // marked before loses its mark and SelectedCell finds the new one.
    for (const auto& [cell, model] : m_Dic) {
        if (cell->data->id == currentIndexSelect) {
            cell->OnSelect();
        } else {
            cell->OnDeSelect();
        }
    }
}

void PopupCourier::UpdateUICourier() {
    for (const auto& [cell, model] : m_Dic) {
        // The fresh record comes first, since the lock and the level text are both drawn from it.
        cell->UpdateData();
        cell->SetLock(cell->data->IsUnlocked);
        cell->UpdateLevelText();
    }
    // The equipped courier may be null on the first opening; UpdateUIPanel then shows courier 1,
    // the same one that OnClickItem fell back to. Later calls, such as those after a purchase or
    // an upgrade, follow the selection.
    if (firstTimeOpen) {
        firstTimeOpen = false;
        UpdateUIPanel(Profile().GetEquipedCourierData());
    } else {
        UpdateUIPanel(Profile().GetCourierByID(currentIndexSelect));
    }
}

// Fills the side panel from one record, with null standing for courier 1. The equip button goes by
// currentIndexSelect instead of the record, so the selection must already name the same courier.
void PopupCourier::UpdateUIPanel(std::shared_ptr<CourierDataConfig> courier) {
    if (!courier) courier = GameData::Instance()->GetCourierDataByID(1);
    const PlayerProfile& profile = Profile();
    // An owned courier offers the upgrade, a locked one only the purchase in its own currency, so
    // at most one of these three buttons shows.
    Show(m_ButtonUpgrade, courier->IsUnlocked);
    Show(m_ButtonBuyGold, !courier->IsUnlocked && courier->m_BuyType == CourierBuyType::Gold);
    Show(m_ButtonBuyGem, !courier->IsUnlocked && courier->m_BuyType == CourierBuyType::Gem);
    // One cost fills both price labels; m_BuyType alone tells which currency it is in.
    ShowPrice(m_TextGoldPrice, BigNumber(courier->m_cost).ToString3(), profile.IsEnoughGold(courier->m_cost));
    ShowPrice(m_TextGemPrice, std::to_string(courier->m_cost), profile.IsEnoughtGem(courier->m_cost));
    m_TextSpeed->SetText(std::to_string(courier->m_Speed));
    m_TextVision->SetText(std::to_string(courier->m_Vision));
    ShowPrice(m_TextUpgradeCost, std::to_string(courier->GetCost()), profile.IsEnoughCourierFood(courier->GetCost()));
    m_TextLevel->SetText(std::to_string(courier->lv));
    const bool isLast = courier->lv >= GameData::COURIER_LEVEL_MAX;
    m_TextName->SetText(isLast ? courier->fn : courier->n);
    Show(Maximum, isLast);
    Show(Upgradeable, !isLast);
    m_ButtonUpgrade->SetInteractable(!isLast);
    Show(m_ButtonEquip, profile.HasCourier(currentIndexSelect));
    m_TextEquip->SetText(GameText(profile.IsEquiped(currentIndexSelect) ? Text::UNEQUIP : Text::EQUIP));
    const int rarity = static_cast<int>(courier->m_Rarity);
    // Rarities count from 1, so rarity 1 takes the first sprite. One outside the list leaves the
    // previous picture in place.
    if (rarity >= 1 && rarity <= std::ssize(m_SpriteRarity)) m_ImageRarity->SetSprite(m_SpriteRarity[rarity - 1]);
    ShowRarity(m_TextRarity, courier->m_Rarity);
    // The cast keeps the division from being a whole-number one: half the last level gives 0.5,
    // where integers would give 0 at every level below the last.
    m_LevelProgress->SetProgress(static_cast<float>(courier->lv) / GameData::COURIER_LEVEL_MAX);
}

Ref<UICourierItemGroup> PopupCourier::SelectedCell() const {
    for (const auto& [cell, model] : m_Dic) {
        if (cell->IsSelected()) return cell;
    }
    return nullptr;
}

// Hides the models, asks, and runs onYes on a yes. Each answer must end in a handler that calls
// Deactive3DObject(true), or the models would stay at scale 0.
void PopupCourier::Warn(int messageID, void (PopupCourier::*onYes)()) {
    Deactive3DObject(false);
    GUIManager::Instance()->ShowMessage(PopupMessageType::YES_NO, GameText(Text::NOTICE), GameText(messageID),
                                        {this, [this, onYes] { (this->*onYes)(); }}, {this, [this] { OnConfirmNo(); }},
                                        {this, [this] { OnConfirmOK(); }});
}

void PopupCourier::OnUpgrade() {
    const Ref<UICourierItemGroup> cell = SelectedCell();
    if (!cell || !cell->data->IsUnlocked) return;
    PlayerProfile& profile = Profile();
    const int cost = cell->data->GetCost();
    // At the last level there is nothing more to feed.
    if (cost <= 0) return;
    if (!profile.IsEnoughCourierFood(cost)) return Warn(Text::NOT_ENOUGH_FOOD, &PopupCourier::OnConfirmYesGoFood);
    profile.ConsumeCourierFood(cost);
    profile.LevelUpCourier(cell->data->id);
    // The profile has raised the level, so the cell takes the new record before the model's form
    // is chosen from it.
    cell->UpdateData();
    for (const auto& [shown, model] : m_Dic) {
        // The upgrade that reaches the last level changes the model's form at once, without
        // another click.
        if (shown == cell && model) ActiveCourierForm(model, cell->data->lv);
    }
    if (m_UpgradeEffect) {
        m_UpgradeEffect->SetActive(true);
        // The callback holds the effect node itself and does not reach through the popup when the
        // second is over.
        Tween::After(LEVEL_UP_SECONDS, {m_UpgradeEffect, [effect = m_UpgradeEffect] { effect->SetActive(false); }});
    }
    ProfileManager::Instance()->SaveData(false);
    UpdateUICourier();
    EventManager::TriggerEvent(Event::UPDATE_COURIER_UI);
}

void PopupCourier::OnBuyGoldCourier() {
    const Ref<UICourierItemGroup> cell = SelectedCell();
    if (!cell || cell->data->IsUnlocked) return;
    PlayerProfile& profile = Profile();
    const BigNumber price = cell->data->m_cost;
    if (!profile.IsEnoughGold(price)) return Warn(Text::NOT_ENOUGH_GOLD, &PopupCourier::OnConfirmYes);
    profile.ConsumeGold(price);
    // The payment and both unlocks, on the cell's record and in the profile, come before
    // UpdateUICourier. It reads the profile again, and would otherwise draw the courier as still
    // locked.
    cell->data->SetUnlock();
    profile.UnlockCourier(cell->data->id);
    ProfileManager::Instance()->SaveData(false);
    UpdateUICourier();
}

// Takes the same steps as OnBuyGoldCourier, with the price as a plain int instead of a BigNumber.
void PopupCourier::OnBuyGemCourier() {
    const Ref<UICourierItemGroup> cell = SelectedCell();
    if (!cell || cell->data->IsUnlocked) return;
    PlayerProfile& profile = Profile();
    const int price = cell->data->m_cost;
    if (!profile.IsEnoughtGem(price)) return Warn(Text::NOT_ENOUGH_GEMS_FOR_COURIER, &PopupCourier::OnConfirmYes);
    profile.ConsumeGem(price);
    cell->data->SetUnlock();
    profile.UnlockCourier(cell->data->id);
    ProfileManager::Instance()->SaveData(false);
    UpdateUICourier();
}

void PopupCourier::EquipCourier() {
    PlayerProfile& profile = Profile();
    if (!profile.HasCourier(currentIndexSelect)) return;
    // Read before the change, which turns the answer round: a courier that was equipped is taken
    // off, and its button then reads EQUIP.
    const bool isWorn = profile.IsEquiped(currentIndexSelect);
    if (isWorn) {
        profile.UnEquipCourier();
    } else {
        profile.EquipCourier(currentIndexSelect);
    }
    m_TextEquip->SetText(GameText(isWorn ? Text::EQUIP : Text::UNEQUIP));
    ProfileManager::Instance()->SaveData(false);
    EventManager::TriggerEvent(Event::UPDATE_COURIER_UI);
}

void PopupCourier::Deactive3DObject(bool isShown) {
    // Scale hides the models without touching their active flags, by which OnClickItem tells the
    // chosen one from the rest, so scaling back to 1 brings back the same model.
    for (const Ref<Node>& model : m_ObjCourier) model->SetLocalScale(isShown ? 1 : 0);
}

void PopupCourier::OnConfirmYes() {
    // The models outlive the closing in their studio, and opening the popup does not reset their
    // scale, so it is restored first.
    Deactive3DObject(true);
    OnClose();
    OpenShop(Event::OPEN_GEM_TAB);
}

void PopupCourier::OnConfirmYesGoFood() {
    Deactive3DObject(true);
    OnClose();
    OpenShop(Event::OPEN_FOOD_GAD_TAB);
}

void PopupCourier::OnConfirmNo() {
    Deactive3DObject(true);
}

void PopupCourier::OnConfirmOK() {
    Deactive3DObject(true);
}

void PopupCourier::ActiveSelectedPetIntro() {
    // Intros are matched by place, counted from 1, against the selected id: with courier 3
    // selected the third is switched on and the others off.
    for (int place = 1; const Ref<Node>& intro : m_PetIntroModel) intro->SetActive(place++ == currentIndexSelect);
}

void UICourierManager::Describe(Fields& fields) {
    fields("m_ObjCourier", m_ObjCourier);
}

void UICourierManager::OnFirstFrame() {
    EventManager::StartListening(Event::UPDATE_COURIER_UI, this, &UICourierManager::UpdateCourierUI);
    // The event only reports later changes, so the first state is drawn by hand.
    UpdateCourierUI();
}

void UICourierManager::UpdateCourierUI() {
    PlayerProfile& profile = Profile();
    const auto worn = profile.GetEquipedCourierData();
    const auto couriers = profile.GetAllCourier();
    for (int place = 0; place < std::ssize(m_ObjCourier); ++place) {
        // Here too a model belongs to the courier at the same place in the profile's list. With
        // nothing equipped, worn is null and all the models go off.
        const bool isWorn = worn && place < std::ssize(couriers) && couriers[place]->id == worn->id;
        m_ObjCourier[place]->SetActive(isWorn);
        if (isWorn) ActiveCourierForm(m_ObjCourier[place], worn->lv);
    }
}

}  // namespace qv

/*
 * Looks up texts, fills labels and cells, and sends the player to the shop. The functions keep no
 * state of their own: they act on the widgets passed to them and on the shared managers for data,
 * sound, events and screens.
 */
#include "ui/equipment/EquipmentUi.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SoundManager.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/render/flat/Unicode.h"
#include "engine/scene/EnumNames.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {
namespace {

constexpr Color AFFORDABLE = Color::Hex(0xFFFFFF);
constexpr Color TOO_DEAR = Color::Hex(0xFF4D5E);

}  // namespace

std::string EquipmentUi::GameText(int id) {
    return GameData::Instance()->GetGameTextByID(id);
}

std::string EquipmentUi::LevelText(int level) {
    return GameText(Text::ITEM_LEVEL) + " " + ToText(level);
}

void EquipmentUi::Show(Ref<Node> node, bool isShown) {
    node->SetActive(isShown);
}

void EquipmentUi::Show(Ref<Component> widget, bool isShown) {
    // Switches the node that carries the component, so everything else on that node is shown or
    // hidden with it.
    widget->Self().SetActive(isShown);
}

void EquipmentUi::ShowPiece(Ref<UIItem> cell, const EquipmentItemData& piece) {
    cell->Setup(piece.id, piece.did, piece.dvt, piece.GetRarity(), piece.GetCharacterType(), piece.lv, piece.rk);
}

std::string EquipmentUi::RarityName(Rarity rarity) {
    // Needs the rarity texts to have consecutive ids in the order of the enum, with COMMON at
    // FIRST_RARITY. A rarity two places after COMMON reads FIRST_RARITY + 2, whatever number
    // COMMON itself has.
    return ToCapitals(GameText(Text::FIRST_RARITY + static_cast<int>(rarity) - static_cast<int>(Rarity::COMMON)));
}

void EquipmentUi::ShowRarity(Ref<Label> label, Rarity rarity) {
    label->SetText(RarityName(rarity));
    label->SetColor(GameData::GetRarityColor(rarity));
}

void EquipmentUi::ShowPrice(Ref<Label> label, const std::string& price, bool isAffordable) {
    label->SetText(price);
    // Sets the colour in both cases, so a label that was red for an earlier price does not stay
    // so.
    label->SetColor(isAffordable ? AFFORDABLE : TOO_DEAR);
}

void EquipmentUi::PlayClick() {
    SoundManager::Instance()->PlayButtonClick();
}

void EquipmentUi::OpenShop(std::string_view sectionEvent) {
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(sectionEvent);
}

void EquipmentUi::OfferShop(int messageID, std::string_view sectionEvent) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    // Copies the section into a string, because the answer comes after this function may have
    // returned, when the text behind the string_view could be gone.
    const auto leaveForShop = [screens, section = std::string(sectionEvent)] {
        // Popups are hidden first; after OpenShop this call would also hide any popup that the
        // shop had opened.
        screens->HideAllUIPopup();
        OpenShop(section);
    };
    screens->ShowMessage(PopupMessageType::YES_NO, GameText(Text::NOTICE), GameText(messageID),
                         {screens, leaveForShop});
}

}  // namespace qv

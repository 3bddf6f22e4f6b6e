/*
 * Fills the menu's home page, keeps it current and opens the popups behind its buttons. OnCreate
 * subscribes to events, binds the clicks, writes the first values and starts FinishEntry, which
 * does the costly rest over the following frames. After that, events rerun single update methods,
 * OnUpdate polls what no listener here refreshes, and OnEnable resumes an entry that was cut
 * short. The player's state is read from the profile on each use, and popups are fetched from
 * GUIManager by id, set up where they need it, then shown.
 */
#include "ui/shell/dashboard/PanelDashboard.h"

#include "core/events/EventManager.h"
#include "core/registries/SpriteManager.h"
#include "core/text/Format.h"
#include "core/utility/DeveloperKeys.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/online/SynchronizeManager.h"
#include "meta/vip/PopupVipBenefit.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsQuest.h"
#include "profile/mail/MailHandler.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/levels/PopupSelectWorld.h"
#include "ui/shell/modes/PopupEndlessQuest.h"
#include "ui/shell/modes/PopupTower.h"
#include "ui/shell/popups/PopupMessage.h"
#include "ui/shell/popups/PopupSettings.h"

namespace qv {
namespace {

constexpr float TUTORIAL_DELAY = 0.1f;
constexpr const char* ONLINE_REWARD_TEMPLATE = "PopupOnlineReward";
/// The hero's stand is shown through this picture.
constexpr const char* HERO_CAMERA = "camera:hero";

// The page stores no profile of its own, so each use works on whichever one is current. Callers
// that read several values hold the returned pointer, which keeps that profile alive meanwhile.
std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

// The wording is looked up at the moment of the call. Text already written to a label does not
// follow a change of language, which is why the UPDATE_TEXT listener writes it again.
std::string TextOf(int id) {
    return GameData::Instance()->GetGameTextByID(id);
}

/// Opens the popup above those already open.
void Keep(UIID id) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    screens->ShowUIPopup(screens->GetUICanvasByID(id), false);
}

/// The hero's whole model, for a menu that has no stand for it.
std::string HeroPicture(CharacterType hero) {
    std::string name = EnumName(hero);
    // The cast to unsigned char is required, as std::tolower is undefined for negative values. An
    // enumerator spelled Abc would give model:stand_abc.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return "model:stand_" + name;
}

/// A super sale the catalogue knows: the popup has nothing to show for any other.
bool HasSuperSale() {
    const std::string& id = Profile()->GetSuperSaleIdCurrent();
    // The cheap test comes first, since OnUpdate asks this every frame while the button exists.
    return !id.empty() && GameData::Instance()->GetSuperSalePackByProductID(id) != nullptr;
}

}  // namespace

REGISTER_COMPONENT(PanelDashboard);

// A menu may leave out m_ImageHero, m_VIPStatus, m_ButtonSuperSale and m_ButtonOnlineReward, which
// are tested before use. The other labels and nodes are used without a test and have to be set.
void PanelDashboard::Describe(Fields& fields) {
    fields("m_ListWorld", m_ListWorld);
    fields("m_UICharacterProfile", m_UICharacterProfile);
    fields("m_VIPStatus", m_VIPStatus);
    fields("m_ButtonBattle", m_ButtonBattle);
    fields("m_ButtonBox", m_ButtonBox);
    fields("m_ButtonAds", m_ButtonAds);
    fields("m_ButtonMail", m_ButtonMail);
    fields("m_ButtonVIP", m_ButtonVIP);
    fields("m_ButtonDailyGift", m_ButtonDailyGift);
    fields("m_ButtonSettings", m_ButtonSettings);
    fields("m_ButtonRank", m_ButtonRank);
    fields("m_MailNotification", m_MailNotification);
    fields("m_TextWorldName", m_TextWorldName);
    fields("m_TextWorldLevel", m_TextWorldLevel);
    fields("m_FreeBox", m_FreeBox);
    fields("m_NofityDailyGift", m_NofityDailyGift);
    fields("m_NotifyAds", m_NotifyAds);
    fields("m_HeroicEndless", m_HeroicEndless);
    fields("m_NormalEndless", m_NormalEndless);
    fields("m_GOEndlessStatus", m_GOEndlessStatus);
    fields("m_TextEndlessRequire", m_TextEndlessRequire);
    fields("m_ImageHero", m_ImageHero);
    fields("m_ButtonSuperSale", m_ButtonSuperSale);
    fields("m_ButtonOnlineReward", m_ButtonOnlineReward);
}

// These entrances get no click binding in OnCreate; they are reached through the names given here,
// so a name has to change together with whatever refers to it.
void PanelDashboard::Expose(Operations& operations) {
    operations("OnPlayEndless", [this] { OnPlayEndless(); });
    operations("OnPlayBossMode", [this] { OnPlayBossMode(); });
    operations("OnPlayTower", [this] { OnPlayTower(); });
    operations("OnOpenEndlessQuest", [this] { OnOpenEndlessQuest(); });
    operations("OnOpenSuperSale", [this] { OnOpenSuperSale(); });
}

void PanelDashboard::OnCreate() {
    EventManager::StartListening(Event::UPDATE_VIP_STATUS, this, &PanelDashboard::UpdateVipStatus);
    EventManager::StartListening(Event::UPDATE_WORLD_MAP, this, &PanelDashboard::UpdateWorldMap);
    // Setup can therefore run at any time and repeatedly, also before FinishEntry has come to it.
    EventManager::StartListening(Event::UPDATE_CHARACTER_PROFILE, this, &PanelDashboard::Setup);
    EventManager::StartListening(Event::UPDATE_MAIL_NOTIFICATION, this, &PanelDashboard::UpdateMailNotification);
    EventManager::StartListening(Event::RESET_ENDLESS_MODE, this, &PanelDashboard::UpdateEndless);
    EventManager::StartListening(Event::UPDATE_DAILY_GIFT_NOTIFY, this, &PanelDashboard::UpdateDailyGiftNotification);
    // What code writes here is worded again when the player picks another language.
    EventManager::StartListening(Event::UPDATE_TEXT, this, [this] {
        UpdateWorldMap();
        UpdateEndless();
        SetupEndlessStatus();
    });

    GUIManager::AddClickEvent(m_ButtonBattle, this, &PanelDashboard::OnBattle);
    GUIManager::AddClickEvent(m_ButtonBox, this, &PanelDashboard::OnOpenPopupBox);
    GUIManager::AddClickEvent(m_ButtonAds, this, &PanelDashboard::OnOpenAds);
    GUIManager::AddClickEvent(m_ButtonMail, this, &PanelDashboard::OnOpenMail);
    GUIManager::AddClickEvent(m_ButtonVIP, this, &PanelDashboard::OnOpenVIPBoard);
    GUIManager::AddClickEvent(m_ButtonDailyGift, this, &PanelDashboard::OnOpenDailyGift);
    GUIManager::AddClickEvent(m_ButtonSettings, this, &PanelDashboard::OnOpenSettings);
    GUIManager::AddClickEvent(m_ButtonRank, this, &PanelDashboard::OnOpenRank);
    if (m_ButtonOnlineReward) {
        GUIManager::AddClickEvent(m_ButtonOnlineReward, this, &PanelDashboard::OnOpenOnlineReward);
        m_ButtonOnlineReward->Self().SetActive(
            static_cast<bool>(GUIManager::GetPopupPrefabByName(ONLINE_REWARD_TEMPLATE)));
    }

    UpdateVipStatus();
    InitWorldMap();
    // This comes before CheckPassWorld, which reads the selected world: on the first showing
    // UpdateWorldMap has just changed it.
    UpdateWorldMap();
    UpdateEndless();
    CheckPassWorld();
    UpdateMailNotification();
    // For an unclaimed gift this sets the entry counter back to 0, before FinishEntry reads it a
    // frame later. The gift is thus due on each creation of the page until it is claimed.
    UpdateDailyGiftNotification();
    StartRoutine(OfferInventoryTutorial());
    // Until this is set OnEnable leaves the entry alone, so the entry cannot start before the page
    // is bound and filled.
    m_HasBegun = true;
    m_Entering = StartRoutine(FinishEntry());
}

// The entry's popup and the hero's stand each cost about as much as the rest of the menu's arrival, so they follow it
// in frames of their own, in their order, behind the loading screen that the menu holds until all its pages are made.
Routine PanelDashboard::FinishEntry() {
    while (m_EntrySteps < ENTRY_STEPS) {
        // Waiting before the work, not after it, keeps the first step out of the frame that ran
        // OnCreate.
        co_await NextFrame();
        if (m_EntrySteps == 0) {
            // With lv at 4 or less the step passes without a popup, and the entry counter is not
            // advanced either.
            if (Profile()->lv > 4) CheckShowDailyGift();
        } else {
            Setup();
            if (const Ref<SynchronizeManager> sync = SynchronizeManager::Instance()) sync->PushRanking();
        }
        // A step counts only once it is done. A routine stopped while waiting repeats nothing: cut
        // off at 1, it resumes with Setup and does not open the popup again.
        ++m_EntrySteps;
    }
}

void PanelDashboard::OnEnable() {
    SetupEndlessStatus();
    // The three tests mean that OnCreate has run, that steps remain and that no routine is working
    // on them. Without the last one, two routines would share the counter and could do a step
    // twice.
    if (m_HasBegun && !HasEntered() && !m_Entering.IsRunning()) m_Entering = StartRoutine(FinishEntry());
}

// The free box, the adverts and the super sale are polled because none of the listeners in
// OnCreate refreshes them.
void PanelDashboard::OnUpdate() {
    UpdateFreeBox();
    UpdateAdsReady();
    if (m_ButtonSuperSale) m_ButtonSuperSale->Self().SetActive(HasSuperSale());
    // The key takes the same way as the button, so the tower still has to be unlocked.
    if (DeveloperKeys::WasPressed("T")) OnPlayTower();
}

Routine PanelDashboard::OfferInventoryTutorial() {
    co_await Seconds(TUTORIAL_DELAY);
    // Profile and manager are looked up after the delay, so the decision rests on the state at
    // that moment.
    if (Profile()->lv > 0) {
        if (const Ref<TutorialManager> tutorials = TutorialManager::Instance()) {
            tutorials->TryTriggerTutorial(TutorialType::InventoryTab);
        }
    }
}

void PanelDashboard::Setup() {
    UITab::Setup();
    SetupEndlessStatus();
    const CharacterType hero = Profile()->GetSelectedCharacterType();
    const Ref<MiniCharacterStudio> studio = MiniCharacterStudio::Instance();
    if (studio) studio->Setup(hero);
    // With a studio the picture shows the hero's stand through its camera; without one it shows
    // the model itself. The studio is set up just before, so the stand already has the right hero.
    if (m_ImageHero) m_ImageHero->SetSprite(studio ? HERO_CAMERA : HeroPicture(hero));
    m_UICharacterProfile->Setup(hero);
}

void PanelDashboard::SetupEndlessStatus() {
    m_TextEndlessRequire->SetText(Format(TextOf(Text::NEEDS_PASSED_LEVEL), GameData::ENDLESS_REQUIRE_UNLOCK));
    // The notice is on exactly while the mode is locked. OnEnable runs this again, as the player
    // may have passed the level while the page was hidden.
    m_GOEndlessStatus->SetActive(!Profile()->IsGoodToPlayEndless());
}

void PanelDashboard::UpdateVipStatus() {
    if (m_VIPStatus) m_VIPStatus->UpdateVipStatus();
}

// Meant to run once, from OnCreate, since it binds clicks. Cards without a button are skipped, and
// all the others open the same world list.
void PanelDashboard::InitWorldMap() {
    for (const Ref<Node>& card : m_ListWorld) {
        if (const Ref<Button> button = card->GetComponentInChildren<Button>()) {
            GUIManager::AddClickEvent(button, this, &PanelDashboard::OpenWorldMap);
        }
    }
}

int PanelDashboard::ShownWorld(int world) const {
    // Worlds count from 1 and cards from 0. With three cards, 3 stays 3, while 0 and 4 become 1.
    // std::ssize is signed, so a negative world is not turned into a huge number by the
    // comparison.
    return world >= 1 && world <= std::ssize(m_ListWorld) ? world : 1;
}

void PanelDashboard::UpdateWorldMap() {
    const auto profile = Profile();
    const Ref<GUIManager> screens = GUIManager::Instance();
    int world = 0;
    // The flag lives in GUIManager, not in the page. The first showing moves the selection to the
    // world the player has reached; later calls keep the player's own choice.
    if (screens->IsFirstShowPanelWorld()) {
        world = profile->GetCurrentWorldPass();
        profile->SetWorld(world);
        screens->SetFirstShowPanelWorld(false);
    } else {
        world = profile->GetSelectedWorld();
    }
    // Only the display falls back to the first world; the profile keeps the number it holds, even
    // one without a card.
    world = ShownWorld(world);

    for (int i = 0; i < std::ssize(m_ListWorld); ++i) m_ListWorld[i]->SetActive(i + 1 == world);
    const Ref<GameData> data = GameData::Instance();
    m_TextWorldName->SetText(data->GetWorldNameByID(world));
    // With 3 of 10 levels passed, the label's word is followed by 3/10.
    m_TextWorldLevel->SetText(fmt::format("{} {}/{}", TextOf(Text::LEVEL), profile->GetPassedLevelByWorld(world),
                                          GameData::GetWorldLevelMaxByID(world)));
}

void PanelDashboard::UpdateEndless() {
    const auto profile = Profile();
    const std::string label = TextOf(Text::STAGE);
    m_HeroicEndless->SetText(fmt::format("{} {}", label, profile->GetEndlessHighScore(EndlessDifficulty::HEROIC)));
    m_NormalEndless->SetText(fmt::format("{} {}", label, profile->GetEndlessHighScore(EndlessDifficulty::NORMAL)));
}

void PanelDashboard::CheckPassWorld() {
    Store& store = Engine::Get<Store>();
    // Both conditions are needed. While world 1 is selected the flag is left at 1, so the
    // congratulation waits for a later creation of the page.
    if (store.GetInt(FIRST_PASS_WORLD_KEY) != 1 || Profile()->GetSelectedWorld() == 1) return;
    // Cleared before the popup is fetched, so the congratulation is tried once, whether or not the
    // popup can be had.
    store.SetInt(FIRST_PASS_WORLD_KEY, 0);
    const Ref<PopupSelectWorld> worlds =
        GUIManager::Instance()->GetUICanvasByID<PopupSelectWorld>(UIID::POPUP_SELECT_WORLD);
    if (!worlds) return;
    worlds->Setup(false);
    worlds->SetUpCongratNewWorld();
    GUIManager::Instance()->ShowUIPopup(worlds, true);
}

void PanelDashboard::UpdateMailNotification() {
    const size_t count = MailHandler::Instance()->GetMailList().size();
    // The label's parent is switched, so the whole badge goes with the number. At zero the old
    // text stays, unseen.
    m_MailNotification->Self().Parent()->SetActive(count > 0);
    if (count > 0) m_MailNotification->SetText(std::to_string(count));
}

void PanelDashboard::UpdateDailyGiftNotification() {
    const auto profile = Profile();
    const bool isUnclaimed = !profile->IsClaimedDailyGift(profile->GetDailyGiftIndexCurrent());
    // Zero is a multiple of ENTRIES_PER_OFFER, so CheckShowDailyGift takes the next entry as one
    // for an offer.
    if (isUnclaimed) Engine::Get<Store>().SetInt(SHOW_POPUP_IN_MENU_KEY, 0);
    m_NofityDailyGift->SetActive(isUnclaimed);
}

void PanelDashboard::CheckShowDailyGift() {
    Store& store = Engine::Get<Store>();
    const int entries = store.GetInt(SHOW_POPUP_IN_MENU_KEY);
    const auto profile = Profile();
    // Once the gift is claimed the counter runs on: entries at 1, 2 and 3 bring nothing, and at 4
    // a sale may open. An unclaimed gift goes before any sale.
    if (entries % ENTRIES_PER_OFFER == 0 && !profile->IsClaimedDailyGift(profile->GetDailyGiftIndexCurrent())) {
        Log::Info("Show Popup DailyGift In Menu");
        OnOpenDailyGift();
    } else {
        CheckShowSale();
    }
    // Written last because CheckShowSale reads the same key and has to see this entry's number,
    // not the next one. It also overwrites anything stored under the key in between.
    store.SetInt(SHOW_POPUP_IN_MENU_KEY, entries + 1);
}

void PanelDashboard::CheckShowSale() {
    const int entries = Engine::Get<Store>().GetInt(SHOW_POPUP_IN_MENU_KEY);
    const bool isOfferEntry = entries % ENTRIES_PER_OFFER == 0;
    Log::Info("checkPopup{}", entries);

    const auto profile = Profile();
    const Ref<GameData> data = GameData::Instance();
    const auto judgeSale = data->GetSalePackByProductID(profile->GetJudgeSaleIdCurrent());
    const auto& starters = profile->GetStarterPackSaleList();
    // The last pack in the list is the one offered. The test guards back(), which is undefined on
    // an empty vector.
    const auto starterPack = data->GetStarterPackByProductID(starters.empty() ? "" : starters.back());
    if (data->GetSuperSalePackByProductID(profile->GetSuperSaleIdCurrent()) && isOfferEntry) {
        Log::Info("Show Popup SuperSale In Menu");
    }

    const bool isJudgeSaleDrawn = Random::Range(0, 2) == 1;
    // A drawn judge sale takes the turn. The starter pack gets it when there is no judge sale or
    // the draw went against it, so at most one of the two opens.
    if (judgeSale && isJudgeSaleDrawn) {
        if (isOfferEntry) {
            Log::Info("Show Popup JudgeSale In Menu");
            OnOpenJudgeSale();
        }
    } else if (starterPack && isOfferEntry) {
        Log::Info("Show Popup StarterPack In Menu");
        OnOpenStarterPack();
    }
}

void PanelDashboard::UpdateFreeBox() {
    // There may be no such quest, in which case the mark is hidden.
    const auto quest = Profile()->GetAdsQuestNormalBox();
    m_FreeBox->SetActive(quest && quest->IsReadyToWatch());
}

void PanelDashboard::UpdateAdsReady() {
    const auto profile = Profile();
    m_NotifyAds->SetActive(profile->IsReadyToWatchAdsQuest() || profile->IsReadyAdsPackage());
}

void PanelDashboard::ShowRequire(int level) {
    const Ref<PopupMessage> message = GUIManager::Instance()->GetUICanvasByID<PopupMessage>(UIID::POPUP_MESSAGE);
    if (!message) return;
    // The wording is the one SetupEndlessStatus uses, with the mode's own level put in. The popup
    // is filled before it is shown.
    message->Setup(PopupMessageType::OK, TextOf(Text::NOTICE), Format(TextOf(Text::NEEDS_PASSED_LEVEL), level), nullptr,
                   nullptr, nullptr);
    GUIManager::Instance()->ShowUIPopup(message, false);
}

void PanelDashboard::OnBattle() {
    const Ref<PopupSelectLevel> levels =
        GUIManager::Instance()->GetUICanvasByID<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    if (!levels) return;
    levels->Setup();
    GUIManager::Instance()->ShowUIPopup(levels, false);
}

void PanelDashboard::OpenWorldMap() {
    const Ref<PopupSelectWorld> worlds =
        GUIManager::Instance()->GetUICanvasByID<PopupSelectWorld>(UIID::POPUP_SELECT_WORLD);
    if (!worlds) return;
    worlds->Setup(false);
    GUIManager::Instance()->ShowUIPopup(worlds, true);
}

void PanelDashboard::OnPlayEndless() {
    // The profile decides whether the mode opens; the constant only words the refusal. The two
    // have to agree, or the message names the wrong level. Boss mode and the tower work the same
    // way.
    if (Profile()->IsGoodToPlayEndless()) {
        Keep(UIID::POPUP_ENDLESS);
    } else {
        ShowRequire(GameData::ENDLESS_REQUIRE_UNLOCK);
    }
}

void PanelDashboard::OnPlayBossMode() {
    if (Profile()->IsGoodToPlayBossMode()) {
        Keep(UIID::POPUP_BOSSMODE);
    } else {
        ShowRequire(GameData::BOSSMODE_REQUIRE_UNLOCK);
    }
}

void PanelDashboard::OnPlayTower() {
    if (Profile()->IsGoodToPlayTower()) {
        const Ref<PopupTower> tower = GUIManager::Instance()->GetUICanvasByID<PopupTower>(UIID::POPUP_TOWER);
        if (!tower) return;
        tower->Setup();
        // Keep fetches the popup by id once more, so this relies on getting the instance that was
        // just set up. OnOpenEndlessQuest does likewise.
        Keep(UIID::POPUP_TOWER);
    } else {
        ShowRequire(GameData::TOWER_REQUIRE_UNLOCK);
    }
}

void PanelDashboard::OnOpenEndlessQuest() {
    const auto quests = GUIManager::Instance()->GetUICanvasByID<PopupEndlessQuest>(UIID::POPUP_ENDLESS_QUEST);
    if (!quests) return;
    quests->Setup(Profile()->GetEndlessQuests());
    Keep(UIID::POPUP_ENDLESS_QUEST);
}

void PanelDashboard::OnOpenPopupBox() {
    Keep(UIID::POPUP_BOX);
}

void PanelDashboard::OnOpenAds() {
    // The order counts: the popups are put away first so that they do not cover the shop, then the
    // shop is opened, and only then is its tab chosen.
    GUIManager::Instance()->HideAllUIPopup();
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(Event::OPEN_ADS_TAB);
}

void PanelDashboard::OnOpenMail() {
    Keep(UIID::POPUP_MAIL);
}

void PanelDashboard::OnOpenVIPBoard() {
    Keep(UIID::POPUP_VIP);
}

void PanelDashboard::OnOpenDailyGift() {
    Keep(UIID::POPUP_DAILYGIFT);
}

// The panel has no screen id: it is made once from its template and shows itself.
void PanelDashboard::OnOpenOnlineReward() {
    // The panel is made on the first tap and reused afterwards. If the template cannot be found,
    // nothing happens and the next tap tries again.
    if (!m_OnlineReward) {
        const Template panel = GUIManager::GetPopupPrefabByName(ONLINE_REWARD_TEMPLATE);
        if (!panel) return;
        m_OnlineReward = panel.Instantiate(GUIManager::Instance()->GetMainCanvas());
    }
    m_OnlineReward->SetActive(true);
    // Siblings added since the last opening would otherwise lie above it.
    m_OnlineReward->SetAsLastSibling();
}

void PanelDashboard::OnOpenStarterPack() {
    Keep(UIID::POPUP_STARTERPACK);
}

void PanelDashboard::OnOpenJudgeSale() {
    // The judge sale is shown by the special-offer popup; it has no screen id under its own name.
    Keep(UIID::POPUP_SPECIAL_OFFER);
}

void PanelDashboard::OnOpenSuperSale() {
    Keep(UIID::POPUP_SUPERSALE);
}

void PanelDashboard::OnOpenSettings() {
    const Ref<PopupSettings> settings = GUIManager::Instance()->GetUICanvasByID<PopupSettings>(UIID::POPUP_SETTINGS);
    if (!settings) return;
    settings->Setup();
    GUIManager::Instance()->ShowUIPopup(settings, false);
}

void PanelDashboard::OnOpenRank() {
    Keep(UIID::POPUP_RANK);
}

}  // namespace qv

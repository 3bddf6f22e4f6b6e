#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "ui/shell/widgets/UITab.h"

namespace qv {

class Button;
class ButtonVIP;
class Image;
class Label;
class UICharacterProfile;

/// The main menu's home page: the hero, the world to play, the mode entrances and the way to every side screen. On
/// entering the menu it may open the daily gift or an offer by itself.
class PanelDashboard final : public UITab {
public:
    static constexpr const char* SHOW_POPUP_IN_MENU_KEY = "ShowPopupInMenu";
    static constexpr const char* FIRST_PASS_WORLD_KEY = "isFirstPassWorld";
    /// Every so many entries into the menu may bring an offer.
    static constexpr int ENTRIES_PER_OFFER = 4;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Setup() override;
    void SetupEndlessStatus();
    void UpdateVipStatus();
    void InitWorldMap();
    void UpdateWorldMap();
    void UpdateEndless();
    void CheckPassWorld();
    void UpdateMailNotification();
    void UpdateDailyGiftNotification();
    void CheckShowDailyGift();
    void CheckShowSale();
    void UpdateFreeBox();
    void UpdateAdsReady();
    /// The message that a mode opens once that level is passed.
    void ShowRequire(int level);

    void OnBattle();
    void OpenWorldMap();
    void OnPlayEndless();
    void OnPlayBossMode();
    void OnPlayTower();
    void OnOpenEndlessQuest();
    void OnOpenPopupBox();
    void OnOpenAds();
    void OnOpenMail();
    void OnOpenVIPBoard();
    void OnOpenDailyGift();
    void OnOpenOnlineReward();
    void OnOpenStarterPack();
    void OnOpenJudgeSale();
    void OnOpenSuperSale();
    void OnOpenSettings();
    void OnOpenRank();
    /// The entry's own work is done: its popup decided and the hero on the stand.
    bool HasEntered() const { return m_EntrySteps >= ENTRY_STEPS; }

private:
    /// The entry's popup, then the hero's setup and the leaderboard record.
    static constexpr int ENTRY_STEPS = 2;

    Routine OfferInventoryTutorial();
    /// The rest of the entry, a step a frame; put away before the end, it goes on from its step when shown again.
    Routine FinishEntry();
    /// The world whose card is shown: the selected one, or the first when that has no card.
    int ShownWorld(int world) const;

    std::vector<Ref<Node>> m_ListWorld;
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<ButtonVIP> m_VIPStatus;
    Ref<Button> m_ButtonBattle, m_ButtonBox, m_ButtonAds, m_ButtonMail, m_ButtonVIP, m_ButtonDailyGift,
        m_ButtonSettings, m_ButtonRank;
    Ref<Label> m_MailNotification, m_TextWorldName, m_TextWorldLevel;
    Ref<Node> m_FreeBox, m_NofityDailyGift, m_NotifyAds;
    Ref<Label> m_HeroicEndless, m_NormalEndless;
    Ref<Node> m_GOEndlessStatus;
    Ref<Label> m_TextEndlessRequire;

    /// The hero's picture, for a menu without the hero's stand.
    Ref<Image> m_ImageHero;
    /// Shown only while there is a super sale.
    Ref<Button> m_ButtonSuperSale;
    /// Shown only when the game has the online-reward panel.
    Ref<Button> m_ButtonOnlineReward;
    Ref<Node> m_OnlineReward;
    RoutineHandle m_Entering;
    bool m_HasBegun = false;
    int m_EntrySteps = 0;
};

}  // namespace qv

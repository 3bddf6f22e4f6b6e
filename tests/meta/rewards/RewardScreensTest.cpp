/*
 * Opens the reward pages of a running game and compares what they show with the profile behind
 * them: mail, the daily calendar, quests and gift codes. Start seeds a midgame profile with a
 * test's own changes, then clears the popups so that the page under test can be opened by hand.
 * The mail age texts are checked apart from that, on the formatting function alone.
 */
#include <gmock/gmock.h>

#include "data/GameDataTest.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "meta/gifts/PopupDailyGift.h"
#include "meta/mail/PopupGiftCode.h"
#include "meta/mail/PopupMail.h"
#include "meta/mail/UINotificationManager.h"
#include "meta/quests/UIDailyQuestTab.h"
#include "profile/ProfileManager.h"
#include "profile/mail/Mail.h"
#include "profile/mail/MailHandler.h"
#include "profile/quests/DailyQuest.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

class MailAge : public GameDataTest {
protected:
    GameData& m_Data = Load();
};

TEST_F(MailAge, ReadsInTheLargestWholeUnit) {
    struct Case {
        double seconds;
        const char* expected;
    };
    constexpr double DAY = 86'400;
    // Units are cut down, not rounded: 90 seconds is 1m. Twelve months of 30 days make the year
    // here, so 359 days are 11 months and day 360 begins a year, which keeps 364 days from reading
    // as 12mth or 0y.
    for (auto [seconds, expected] : {Case{59, "59s ago"},
                                     {90, "1m ago"},
                                     {3'600, "1h ago"},
                                     {25 * 3'600, "1d ago"},
                                     {45 * DAY, "1mth ago"},
                                     {359 * DAY, "11mth ago"},
                                     {360 * DAY, "1y ago"},
                                     {364 * DAY, "1y ago"},
                                     {400 * DAY, "1y ago"},
                                     {800 * DAY, "2y ago"}}) {
        EXPECT_EQ(UIMailItem::Age(seconds), expected) << seconds;
        EXPECT_EQ(UIMailItem::Age(-seconds), expected) << "a date ahead of the clock, " << seconds;
    }
}

class RewardScreens : public testing::Test {
protected:
    void Start(std::string_view changes) {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        GoToMainMenu(m_Game);
        GUIManager::Instance()->HideAllUIPopup();
        m_Game.Wait(0.5);
    }
    static std::shared_ptr<Mail> RewardMail() {
        return std::make_shared<Mail>(MailType::Client, DateTime::UtcNow(), "Drop", "",
                                      RewardPackage("Drop", "", {{ItemType::GEM, 20}}));
    }

    Harness m_Game;
};

TEST_F(RewardScreens, TheBinDeletesAMailWithoutPayingIt) {
    Start(R"({"CaDG": [1, 2, 3], "cc": 0, "mls": []})");
    MailHandler::Instance()->SendMail(RewardMail());
    OpenScreen(m_Game, UIID::POPUP_MAIL);
    // Despite its name this button deletes: the mail goes, and its 20 gems are not added.
    m_Game.Tap("UIMailItem.m_BtcClaim");
    m_Game.Wait(0.5);
    EXPECT_TRUE(MailHandler::Instance()->GetMailList().empty());
    EXPECT_EQ(Profile()->GetGem(), 0);
    EXPECT_TRUE(m_Game.IsShown("No mail yet"));
}

TEST_F(RewardScreens, TheMailIconShowsOnceBetweenTwoVisitsToTheMailbox) {
    Start(R"({"CaDG": [1, 2, 3], "mls": []})");
    // Armed by hand. Showing the icon once uses this up, so the third mail stays without an icon
    // although the first showing has ended.
    GameManager::Instance()->IsNeedShowMailNotify = true;
    const Ref<Node> icon = Node::FindByName("MailNotice")->FindChild("Icon");
    MailHandler::Instance()->SendMail(RewardMail());
    MailHandler::Instance()->SendMail(RewardMail());
    EXPECT_TRUE(icon->IsActive());
    m_Game.Wait(UINotificationManager::SHOW_SECONDS + 0.1);
    EXPECT_FALSE(icon->IsActive());
    MailHandler::Instance()->SendMail(RewardMail());
    EXPECT_FALSE(icon->IsActive());
}

TEST_F(RewardScreens, TheCalendarScrollsOnlyFromTheThirteenthDay) {
    struct Case {
        int day;
        int rowsDown;
    };
    Start(R"({"CaDG": []})");
    const auto calendar = ScreenOf<PopupDailyGift>(UIID::POPUP_DAILYGIFT);
    OpenScreen(m_Game, UIID::POPUP_DAILYGIFT);
    const Ref<RectTransform> content =
        Node::FindByName("Calendar")->FindChild("Content")->GetComponent<RectTransform>();
    const float row = 240 + 20;
    // Expected offsets are whole rows of 260: day 13 moves 3 rows to 780 and day 28 moves 7 to
    // 1820, while day 12 stays at 0.
    for (auto [day, rowsDown] : {Case{12, 0}, {13, 3}, {28, 7}}) {
        // Back to the top before each load, or a day that should not scroll would keep the
        // position of the one before.
        content->SetAnchoredPosition({0, 0});
        Profile()->CDGI = day;
        calendar->LoadDailyGift();
        EXPECT_EQ(content->AnchoredPosition().y, static_cast<float>(rowsDown) * row) << day;
    }
}

/// The month table of a new player's first month.
size_t FixtureDays() {
    return 28;
}

TEST_F(RewardScreens, ClaimingTheLastDayPutsTheCountdownOnTheFirst) {
    const int days = static_cast<int>(FixtureDays());
    // The player stands on the last cell of the table, so FixtureDays must match its length; the
    // countdown then wraps from the back cell to the front one.
    Start(fmt::format(R"({{"CDGI": {}, "CaDG": []}})", days));
    OpenScreen(m_Game, UIID::POPUP_DAILYGIFT);
    m_Game.Tap("PopupDailyGift.m_btClaim");
    m_Game.Wait(0.5);
    const auto& cells = ScreenOf<PopupDailyGift>(UIID::POPUP_DAILYGIFT)->Cells();
    EXPECT_TRUE(cells.front()->Self().FindChild("Countdown/Value")->IsActive());
    EXPECT_TRUE(cells.back()->Self().FindChild("Claimed")->IsActive());
    EXPECT_FALSE(m_Game.IsShown("PopupDailyGift.m_btClaim"));
}

TEST_F(RewardScreens, ANewDayHandsTheOpenQuestPageTheNewQuests) {
    Start(R"({"CaDG": [1, 2, 3]})");
    m_Game.Tap("QuestTab");
    m_Game.WaitFor("UIDailyQuestBonus.m_TxtResetTime");
    const auto tab = Node::FindByName("PanelQuest")->GetComponentInChildren<UIDailyQuestTab>(true);
    // A copy, so yesterday's quests stay alive for the comparison; the list is read again after
    // the day has passed.
    const auto old = Profile()->GetDailyQuests();
    old[1]->cld = old[1]->tn;
    m_Game.Skip(DateTime::SECONDS_PER_DAY);
    m_Game.Wait(1);
    const auto& today = Profile()->GetDailyQuests();
    ASSERT_NE(today[1], old[1]);
    for (const Ref<UIDailyQuest>& row : tab->Rows()) {
        // Hidden rows are left out, whatever quest they still hold.
        if (row->Self().IsActiveSelf()) EXPECT_THAT(today, testing::Contains(row->Quest()));
    }
    EXPECT_EQ(tab->Bonus()->SavedTotal(), 0);
}

TEST_F(RewardScreens, AGiftCodeIsKeptWithoutItsBlanks) {
    Start(R"({"CaDG": [1, 2, 3]})");
    const Ref<Node> popup =
        GUIManager::GetPopupPrefabByName("PopupGiftCode").Instantiate(GUIManager::Instance()->GetMainCanvas());
    popup->SetActive(true);
    m_Game.Wait(0.5);
    const auto codes = popup->GetComponent<PopupGiftCode>();
    const auto field = popup->GetComponentInChildren<TextField>();
    // Blanks alone leave no code; around a code they are cut off, and the field is emptied after
    // sending.
    field->SetText("   ");
    codes->Send();
    EXPECT_EQ(codes->GiftCode(), "");
    field->SetText("  SUMMER24 ");
    codes->Send();
    EXPECT_EQ(codes->GiftCode(), "SUMMER24");
    EXPECT_EQ(field->Text(), "");
    // It takes no screen id, so the in-match panel keeps its own.
    EXPECT_NE(GUIManager::Instance()->GetUICanvasByID(UIID::PANEL_INGAME), Ref<UICanvas>(codes));
}

}  // namespace
}  // namespace qv

/*
 * Drives the running game by taps to prove that a reward or trade is paid exactly once. Most tests
 * follow one path: seed a profile with known amounts, start, open a screen, note the balance,
 * double-tap the control and compare the balance with a single payment. Then they restart the game
 * and compare again, so that a payment which was not saved, or a claim which opens again, fails
 * the test. The fixtures build on one another: the base starts, restarts and clears popups, and
 * the derived ones add the way to their own screen. Balances are read straight from the profile,
 * while claim buttons are checked on screen.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/shop/VipRecords.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Button.h"
#include "meta/quests/UIAchievementTab.h"
#include "meta/quests/UIDailyQuestTab.h"
#include "meta/shop/PanelShop.h"
#include "meta/trading/UIGoldTrading.h"
#include "meta/trading/UIPanelTrading.h"
#include "meta/vip/PopupVipBenefit.h"
#include "profile/ProfileManager.h"
#include "profile/achievements/Achievement.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/mail/Mail.h"
#include "profile/mail/MailHandler.h"
#include "profile/quests/DailyQuest.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

// Fetched anew at each use and not kept, because a restart or a load can put another profile in
// place and a kept pointer would go on reading the old one.
std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

/// Two taps on the same spot in quick succession, as an impatient thumb makes them.
void DoubleTap(Harness& game, const Ref<Node>& control) {
    // The control must carry the Button itself, as the component is looked up on that very node
    // and not on its children.
    game.WaitUntil([&] { return control->IsActive() && control->GetComponent<Button>()->IsInteractable(); },
                   "the control to be ready");
    const std::vector<InspectedNode> shown = game.Ui();
    // The node is matched by identity in the listing of what is on screen, so the control has to
    // be shown by now; the wait above sees to that.
    const InspectedNode seen = *std::ranges::find(shown, control, &InspectedNode::node);
    // The rect holds x, y, width and height, in that order: {100, 40, 60, 20} has its centre at
    // (130, 50).
    const Vec2 centre{seen.rect.x + seen.rect.z / 2, seen.rect.y + seen.rect.w / 2};
    // Both taps use the point worked out beforehand. The second one lands on whatever the first
    // has left there, be it the same button, a disabled one or a popup that has just opened.
    game.TapAt(centre);
    game.TapAt(centre);
    // Gives both taps time to take effect, so that the caller's checks would also see a late
    // second payment.
    game.Wait(1);
}

// The tests call Start first, or seed and start by themselves; the Harness does not run before
// that.
class RewardClaims : public testing::Test {
protected:
    // The changes are JSON laid over the named fixture profile. They have to be seeded before the
    // game starts, since that is when the profile is read.
    void Start(std::string_view changes = "{}", std::string_view profile = "midgame") {
        SeedFixtureProfile(m_Game, profile, changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        EnterMenu();
    }
    void EnterMenu() {
        GoToMainMenu(m_Game);
        m_Game.Wait(1);
    }
    // Nodes and screens found before this belong to the earlier run, so tests look them up again
    // afterwards.
    void Restart() {
        m_Game.Restart();
        WaitUntilSettled(m_Game);
        EnterMenu();
    }
    // Clears popups that opened with the menu and would lie over the dashboard's buttons; the wait
    // lets them go before the next tap.
    void CloseAll() {
        GUIManager::Instance()->HideAllUIPopup();
        m_Game.Wait(0.5);
    }

    Harness m_Game;
};

TEST_F(RewardClaims, TheLoginGiftPaysOnceEvenForADoubleTapAndARestart) {
    // Days 1 and 2 are claimed and the box count starts at 0, so one claim must add day 3 and
    // leave 2 boxes. A second payment would show as 4.
    Start(R"({"CDGI": 3, "CaDG": [1, 2], "nb": 0})");
    // A player past level four finds the calendar open on entering the menu.
    m_Game.WaitFor("PopupDailyGift.m_btClaim");
    DoubleTap(m_Game, m_Game.WaitFor("PopupDailyGift.m_btClaim").node);
    EXPECT_THAT(Profile()->CaDG, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Profile()->GetBoxNormalAmount(), 2);
    EXPECT_FALSE(m_Game.IsShown("PopupDailyGift.m_btClaim"));

    Restart();
    EXPECT_THAT(Profile()->CaDG, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Profile()->GetBoxNormalAmount(), 2);
    // The calendar is opened by hand this time and a text of it awaited first; otherwise the
    // missing claim button could merely mean that the popup is not there yet.
    m_Game.Tap("PanelDashboard.m_ButtonDailyGift");
    m_Game.WaitFor("PopupDailyGift.m_TxtTotalProcess");
    EXPECT_FALSE(m_Game.IsShown("PopupDailyGift.m_btClaim"));
}

TEST_F(RewardClaims, AnOnlineRewardPaysOnceAfterItsTime) {
    Start(R"({"CaDG": [1, 2, 3], "cor": []})");
    CloseAll();
    // One second short of the row's goal: the button must still be missing here, and the two
    // seconds waited below carry the time past it.
    Profile()->cot = 599;
    m_Game.Tap("PanelDashboard.m_ButtonOnlineReward");
    m_Game.WaitFor("UIOnlineRewardItem.m_TxtTime");
    EXPECT_FALSE(m_Game.IsShown("UIOnlineRewardItem.m_BtnClaim"));

    // The row opens in the frame in which today's time reaches its goal.
    m_Game.Wait(2);
    // Read just before the claim, so that the difference of 10 can come only from the reward.
    const BigNumber gold = Profile()->GetGold();
    DoubleTap(m_Game, m_Game.WaitFor("UIOnlineRewardItem.m_BtnClaim").node);
    EXPECT_EQ(Profile()->GetGold(), gold + BigNumber(10));
    EXPECT_THAT(Profile()->cor, testing::ElementsAre(1));
    EXPECT_FALSE(m_Game.IsShown("UIOnlineRewardItem.m_BtnClaim"));

    Restart();
    EXPECT_EQ(Profile()->GetGold(), gold + BigNumber(10));
    CloseAll();
    m_Game.Tap("PanelDashboard.m_ButtonOnlineReward");
    m_Game.WaitFor("UIOnlineRewardItem.m_TxtTime");
    EXPECT_THAT(Profile()->cor, testing::ElementsAre(1));
    EXPECT_FALSE(m_Game.IsShown("UIOnlineRewardItem.m_BtnClaim"));
}

TEST_F(RewardClaims, AMailPaysOnceAndStaysInTheBoxUntilItIsClaimed) {
    Start(R"({"CaDG": [1, 2, 3], "cc": 100, "mls": []})");
    CloseAll();
    // The box was seeded empty and the gems at 100, so this mail is the only one in the list and
    // its 20 gems must make exactly 120.
    MailHandler::Instance()->SendMail(std::make_shared<Mail>(MailType::Client, DateTime::UtcNow(), "Supply drop",
                                                             "For holding the line.",
                                                             RewardPackage("Supply", "", {{ItemType::GEM, 20}})));
    m_Game.Tap("PanelDashboard.m_ButtonMail");
    m_Game.Tap("UIMailItem.m_BtnClick");
    m_Game.WaitFor("PopupReadMail.m_BtnClaim");
    // Leaving the game before the claim keeps the mail.
    Restart();
    // An assertion that stops the test, because the steps below need the mail to open it again.
    ASSERT_EQ(MailHandler::Instance()->GetMailList().size(), 1u);
    EXPECT_EQ(Profile()->GetGem(), 100);

    CloseAll();
    m_Game.Tap("PanelDashboard.m_ButtonMail");
    m_Game.Tap("UIMailItem.m_BtnClick");
    DoubleTap(m_Game, m_Game.WaitFor("PopupReadMail.m_BtnClaim").node);
    EXPECT_EQ(Profile()->GetGem(), 120);
    EXPECT_TRUE(MailHandler::Instance()->GetMailList().empty());

    Restart();
    EXPECT_EQ(Profile()->GetGem(), 120);
    EXPECT_TRUE(MailHandler::Instance()->GetMailList().empty());
}

class QuestClaims : public RewardClaims {
protected:
    void OpenQuests() {
        CloseAll();
        m_Game.Tap("QuestTab");
        m_Game.WaitFor("UIDailyQuestBonus.m_TxtResetTime");
        // The pages slide into place first.
        m_Game.Wait(1);
    }
    /// The row that shows the quest at that place of today's list.
    Ref<Node> ClaimOf(int place) {
        // The row is found by its quest and not by its position, so the order in which the tab
        // lists the rows does not matter. A place beyond today's list throws from at().
        const auto quest = Profile()->GetDailyQuests().at(place);
        const auto tab = Node::FindByName("PanelQuest")->GetComponentInChildren<UIDailyQuestTab>(true);
        for (const Ref<UIDailyQuest>& row : tab->Rows()) {
            if (row->Quest() == quest) return row->Self().FindChild("Action")->FindChild("Claim");
        }
        throw std::runtime_error("no row shows that quest");
    }
    static void Complete(int place) {
        const auto& quest = Profile()->GetDailyQuests().at(place);
        // Raises the progress to the target. The reward is set too, and differs by place, 6 gems
        // at place 1 and 7 at place 2, so that paying the wrong quest shows in the total.
        quest->cld = quest->tn;
        quest->rw = ItemPackage(ItemType::GEM, 5 + place);
    }
};

TEST_F(QuestClaims, AQuestAndTheBonusOfTheSecondClaimPayOnce) {
    Start(R"({"CaDG": [1, 2, 3], "cc": 0, "dst": 0})");
    Complete(1);
    Complete(2);
    OpenQuests();
    // Taken before any claim. It must not be gems, or it would mix with the quests' own rewards in
    // the sums below.
    const ItemPackage bonus = Profile()->GetDailyQuestBonusStreak().at(0);
    ASSERT_EQ(bonus.it, ItemType::GADIUM);

    DoubleTap(m_Game, ClaimOf(1));
    const int first = Profile()->GetDailyQuests()[1]->GetRewardAmount();
    // Quest 2 is complete as well, so a second tap that strayed onto its row would show here as
    // first + second.
    EXPECT_EQ(Profile()->GetGem(), first);
    // One claim does not reach the first bonus step; the second one does, and must pay it once.
    EXPECT_EQ(Profile()->GetTotalGadium(), 0);

    DoubleTap(m_Game, ClaimOf(2));
    const int second = Profile()->GetDailyQuests()[2]->GetRewardAmount();
    EXPECT_EQ(Profile()->GetGem(), first + second);
    EXPECT_EQ(Profile()->GetTotalGadium(), bonus.GetAmount());
    EXPECT_EQ(m_Game.TextOf("Track/Bar/Caption"), "2/8");
    EXPECT_TRUE(Node::FindByName("PanelQuest")->FindChild("Daily/Bonus/Track/Steps/Step1/Done")->IsActive());

    Restart();
    EXPECT_EQ(Profile()->GetGem(), first + second);
    EXPECT_EQ(Profile()->GetTotalGadium(), bonus.GetAmount());
    OpenQuests();
    EXPECT_TRUE(Profile()->GetDailyQuests()[1]->IsClaimed());
    EXPECT_FALSE(ClaimOf(1)->IsActive());
    // A third claim after the restart reaches no step, and pays no bonus again.
    Complete(3);
    // The quest was completed while the panel was open, so the daily tab is tapped again before
    // its row is claimed.
    m_Game.Tap("Tabs/Daily");
    DoubleTap(m_Game, ClaimOf(3));
    EXPECT_EQ(Profile()->GetTotalGadium(), bonus.GetAmount());
}

// Builds on the quest fixture because the achievements are a tab of the same panel, reached
// through OpenQuests.
class AchievementClaims : public QuestClaims {
protected:
    void OpenAchievements() {
        SeedFixtureProfile(m_Game, "veteran");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        EnterMenu();
        OpenQuests();
        m_Game.Tap("Tabs/Achievements");
        m_Game.Wait(0.5);
    }
    static Ref<UIAchievementTab> Tab() {
        return Node::FindByName("PanelQuest")->GetComponentInChildren<UIAchievementTab>(true);
    }
    /// The row of a claimable achievement whose next level is still out of reach, so that a second tap has nothing
    /// to pay; or of the achievement with that id.
    static Ref<UIAchievement> RowOf(int id = 0) {
        // Stays null if no row fits, which callers assert on. The loop does not stop at a match,
        // so the last fitting row is returned. An id of 0 means that none was asked for.
        Ref<UIAchievement> row;
        for (const Ref<UIAchievement>& each : Tab()->Rows()) {
            const auto& achievement = each->GetAchievement();
            if (id != 0) {
                if (achievement->id == id) row = each;
                continue;
            }
            if (!achievement->IsCompleted() || achievement->IsCompletedAll()) continue;
            const auto next =
                AchievementManager::CreateAchievementByAIF(achievement->achievementInfo, achievement->level + 1);
            // With 60 collected, a next target of 100 fits, as the second tap finds nothing to
            // claim. With 120 collected the next level would be claimable at once, and a double
            // tap could rightly pay twice.
            if (next->collected < next->targetNum) row = each;
        }
        return row;
    }
};

TEST_F(AchievementClaims, AnAchievementPaysOneLevelATap) {
    OpenAchievements();
    const Ref<UIAchievement> row = RowOf();
    ASSERT_TRUE(row);
    const auto achievement = row->GetAchievement();
    // Level and reward are copied before the tap, since the claim moves the achievement on to its
    // next level.
    const int level = achievement->level;
    const ItemPackage reward = achievement->getReward();
    const int gems = Profile()->GetGem();
    const BigNumber gold = Profile()->GetGold();

    DoubleTap(m_Game, row->Self().FindChild("Action")->FindChild("Claim"));
    EXPECT_EQ(Profile()->GetAchievementLevel(achievement->id), level + 1);
    // Only gems and gold are compared by amount; for a reward of another kind the level alone is
    // checked.
    if (reward.it == ItemType::GEM) EXPECT_EQ(Profile()->GetGem(), gems + reward.GetAmount());
    if (reward.it == ItemType::GOLD) EXPECT_EQ(Profile()->GetGold(), gold + BigNumber(reward.GetAmount()));

    Restart();
    EXPECT_EQ(Profile()->GetAchievementLevel(achievement->id), level + 1);
    if (reward.it == ItemType::GEM) EXPECT_EQ(Profile()->GetGem(), gems + reward.GetAmount());
}

// A login that brings in another copy of the profile leaves the rows on the old records; a tap on one of them must
// not level the new profile behind its own record's back, which would leave that level to be paid again.
TEST_F(AchievementClaims, ARowOfAReplacedProfilePaysNothingOfItsOwn) {
    OpenAchievements();
    const Ref<UIAchievement> stale = RowOf();
    ASSERT_TRUE(stale);
    const int id = stale->GetAchievement()->id;
    const int level = stale->GetAchievement()->level;
    const ItemPackage reward = stale->GetAchievement()->getReward();
    // Saving first gives the loaded copy the same level and balances as the one in play, so that
    // level + 1 is the right result for either record.
    ProfileManager::Instance()->SaveData(false);
    ProfileManager::Instance()->LoadDataFromPref().RunToEnd();
    // Read after the load, from the new profile, which is the one the payment has to reach.
    const int gems = Profile()->GetGem();
    const BigNumber gold = Profile()->GetGold();

    DoubleTap(m_Game, stale->Self().FindChild("Action")->FindChild("Claim"));
    const auto& list = Profile()->GetAchievementList();
    const auto record = std::ranges::find(list, id, &Achievement::id);
    ASSERT_NE(record, list.end());
    // The profile's own record has moved on too, so that level is not there to be claimed a second time.
    EXPECT_EQ((*record)->level, level + 1);
    // The row must have been bound to the new record by now, not merely show the same level.
    EXPECT_EQ(RowOf(id)->GetAchievement(), *record);
    EXPECT_EQ(Profile()->GetAchievementLevel(id), level + 1);
    if (reward.it == ItemType::GEM) EXPECT_EQ(Profile()->GetGem(), gems + reward.GetAmount());
    if (reward.it == ItemType::GOLD) EXPECT_EQ(Profile()->GetGold(), gold + BigNumber(reward.GetAmount()));
}

constexpr const char* MESSAGE_YES = "PopupMessage.m_BtnYes";

/// What a trade buys, as the player holds it.
enum class Goods { GOLD, GADIUM, FOOD };

// Turns the different counters into one type, so that a single test body can compare all kinds of
// goods.
BigNumber Held(Goods goods) {
    switch (goods) {
        case Goods::GOLD: return Profile()->GetGold();
        case Goods::GADIUM: return BigNumber(Profile()->GetTotalGadium());
        case Goods::FOOD: return BigNumber(Profile()->cf);
    }
    return {};
}

// The name becomes the test's suffix and must be unique. The section is the shop shortcut to tap,
// and the tile is the path to which "/Trade" is added to find the button.
struct Trade {
    const char* name;
    const char* section;
    const char* tile;
    Goods goods;
};

class Trades : public RewardClaims, public testing::WithParamInterface<Trade> {
protected:
    void OpenSection() {
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        m_Game.Tap("ShopTab");
        m_Game.Tap(GetParam().section);
        m_Game.Wait(0.5);
    }
    /// The price and the goods that the tile offers now.
    std::pair<int, BigNumber> Offer() {
        // The trading component sits on the tile, which is the button's parent. A tile without the
        // gold component has to carry the gem one, which sells the other goods.
        const Ref<Node> tile = m_Game.WaitFor(std::string(GetParam().tile) + "/Trade").node->Parent();
        if (const auto gold = tile->GetComponent<UIGoldTrading>()) return {gold->GemPrice(), gold->GoldEarn()};
        const auto gems = tile->GetComponent<UIGemTrading>();
        return {gems->GemPrice(), BigNumber(gems->Goods().GetAmount())};
    }
};

TEST_P(Trades, TakeTheGemsOnceForADoubleTapAndKeepTheGoodsAfterARestart) {
    Start(R"({"cc": 5000})");
    OpenSection();
    // Price and goods are read before the purchase, as they are what the tile offers at that
    // moment.
    const auto [price, bought] = Offer();
    const BigNumber held = Held(GetParam().goods);
    DoubleTap(m_Game, m_Game.WaitFor(std::string(GetParam().tile) + "/Trade").node);
    // The first double tap opens the question and this one answers it. Neither may buy twice: at a
    // price of 100, 4900 gems must remain and not 4800.
    DoubleTap(m_Game, m_Game.WaitFor(MESSAGE_YES).node);
    EXPECT_EQ(Profile()->GetGem(), 5000 - price);
    EXPECT_EQ(Held(GetParam().goods), held + bought);
    EXPECT_FALSE(m_Game.IsShown(MESSAGE_YES));

    Restart();
    EXPECT_EQ(Profile()->GetGem(), 5000 - price);
    EXPECT_EQ(Held(GetParam().goods), held + bought);
}

INSTANTIATE_TEST_SUITE_P(
    , Trades,
    testing::Values(Trade{"Gold", "PanelShop.m_BtnShortcutGold", "Trades/Trade2", Goods::GOLD},
                    Trade{"Gadium", "PanelShop.m_BtnShortcutScrew", "GadiumTrades/Trade1", Goods::GADIUM},
                    Trade{"Food", "PanelShop.m_BtnShortcutScrew", "FoodTrades/Trade2", Goods::FOOD}),
    [](const auto& info) { return std::string(info.param.name); });

// The shop's free gems: a video closed early pays nothing, one watched to its end pays once for the day.
TEST_F(RewardClaims, TheShopsFreeGemsPayOnceForAWatchedVideoAndNothingForAnAbortedOne) {
    constexpr const char* WATCH = "PanelShop.m_ButtonWatchVideoGem";
    constexpr const char* ADVERT_CLOSE = "AdvertScreen.m_ButtonClose";
    Start(R"({"cc": 0})");
    AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
    m_Game.Tap("ShopTab");
    m_Game.Tap("PanelShop.m_BtnShortcutGem");
    m_Game.Tap(WATCH);
    // Closes the video at once. The offer must survive this, as the double tap below waits for the
    // same button to be ready again.
    m_Game.Tap(ADVERT_CLOSE);
    m_Game.Wait(1);
    EXPECT_EQ(Profile()->GetGem(), 0);

    DoubleTap(m_Game, m_Game.WaitFor(WATCH).node);
    // The video counts as over when its close button is gone. The second that DoubleTap waits lets
    // the advert appear first, or this could hold before it has begun.
    m_Game.WaitUntil([this] { return !m_Game.IsShown(ADVERT_CLOSE); }, "the video", 30);
    m_Game.Wait(1);
    EXPECT_EQ(Profile()->GetGem(), PanelShop::ADS_GEMS);
    EXPECT_FALSE(m_Game.WaitFor(WATCH).enabled);

    Restart();
    EXPECT_EQ(Profile()->GetGem(), PanelShop::ADS_GEMS);
    EXPECT_FALSE(Profile()->IsGoodToGetAdsGem());
}

class VipClaims : public RewardClaims {
protected:
    Ref<PopupVipBenefit> OpenBoard() {
        m_Game.Tap("PanelDashboard.m_ButtonVIP");
        const Ref<PopupVipBenefit> board = ScreenOf<PopupVipBenefit>(UIID::POPUP_VIP);
        // A board closed a moment ago may still be active while it fades, so being active is not
        // enough.
        m_Game.WaitUntil([&] { return board->Self().IsActive() && !board->IsFadingOut(); }, "the VIP board");
        return board;
    }
};

// A veteran has ranks whose packs are still to be claimed; each pays once.
TEST_F(VipClaims, AVipRankPaysItsPackOnceEvenForADoubleTapAndARestart) {
    constexpr const char* CLAIM = "PopupVipBenefit.m_BtnClaim";
    Start("{}", "veteran");
    AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
    const Ref<PopupVipBenefit> board = OpenBoard();
    const int rank = board->CurrentVip();
    ASSERT_FALSE(Profile()->IsVIPRewardRecievied(rank));
    const std::vector<ItemPackage>& pack = GameData::Instance()->GetVIPdata(rank)->m_listPacks;
    const int gems = Profile()->GetGem();
    int packGems = 0;
    // Adds up the gem entries alone: 50 gems, 1000 gold and 30 gems make 80.
    for (const ItemPackage& entry : pack) packGems += entry.it == ItemType::GEM ? entry.GetAmount() : 0;
    // With no gems in the pack, the comparisons below would hold even if nothing were paid.
    ASSERT_GT(packGems, 0);

    DoubleTap(m_Game, m_Game.WaitFor(CLAIM).node);
    EXPECT_EQ(Profile()->GetGem(), gems + packGems);
    EXPECT_TRUE(Profile()->IsVIPRewardRecievied(rank));
    CloseAll();

    Restart();
    EXPECT_EQ(Profile()->GetGem(), gems + packGems);
    CloseAll();
    // The board must open on the same rank, so that the disabled button checked next belongs to
    // the pack already claimed.
    EXPECT_EQ(OpenBoard()->CurrentVip(), rank);
    EXPECT_FALSE(m_Game.WaitFor(CLAIM).enabled);
}

}  // namespace
}  // namespace qv

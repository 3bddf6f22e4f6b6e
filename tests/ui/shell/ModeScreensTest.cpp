/*
 * Checks the screens of the endless, boss and tower modes, with the rank board and the endless
 * quests beside them. Each test enters the menu with a veteran save, sets fields of the live
 * profile and opens a screen on top. Open closes what was there before, so the screen comes up
 * again for the state just written. Results are read from the screen's getters, from the flags of
 * its nodes and from the profile, which the screens share: a claim or a hero picked on one shows
 * on another.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "profile/quests/EndlessQuest.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/inventory/PanelInventory.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/modes/PopupBossMode.h"
#include "ui/shell/modes/PopupEndless.h"
#include "ui/shell/modes/PopupEndlessQuest.h"
#include "ui/shell/modes/PopupTower.h"
#include "ui/shell/ranks/PopupRank.h"

namespace qv {
namespace {

class ModeScreens : public testing::Test {
protected:
    void Enter(std::string_view changes = "{}") {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
    }
    // The popups get time to close before the screen is opened, so a screen that was already up is
    // shown anew and not merely left in place.
    template <class Screen>
    Ref<Screen> Open(UIID id) {
        GUIManager::Instance()->HideAllUIPopup();
        m_Game.Wait(0.3);
        OpenScreen(m_Game, id);
        return ScreenOf<Screen>(id);
    }
    // Reads the node's own switch, whatever its parents are set to. The path has to exist, as the
    // result is dereferenced without a check.
    static bool IsOn(const Node& root, std::string_view path) { return root.FindChild(path)->IsActiveSelf(); }
    static bool IsOn(std::string_view floor, std::string_view path) { return IsOn(*Node::FindByName(floor), path); }
    // A button can be visible and still refuse input; this asks about the input.
    static bool IsUsable(const Node& root, std::string_view path) {
        return root.FindChild(path)->GetComponent<Button>()->IsInteractable();
    }

    Harness m_Game;
};

TEST_F(ModeScreens, TheTrackOpensOnTheFirstMilestoneNotYetPassed) {
    struct Case {
        int best, page;
        bool isClaimable, isLocked, isNextShown, isPreviousShown;
    };
    Enter();
    const auto profile = ProfileManager::MyProfile();
    // A best of 30 stands on milestone 3 and can claim it, while 31 has passed it and shows 4,
    // still locked. A best of 0 shows the first page with no way back, and 150 shows page 10 with
    // no way on.
    for (const auto [best, page, isClaimable, isLocked, isNext, isPrevious] : {Case{0, 1, false, true, true, false},
                                                                               {30, 3, true, false, true, true},
                                                                               {31, 4, false, true, true, true},
                                                                               {150, 10, true, false, false, true}}) {
        SCOPED_TRACE(best);
        // Written before the screen opens, because the opening page depends on it.
        profile->nelh = best;
        const auto screen = Open<PopupEndless>(UIID::POPUP_ENDLESS);
        EXPECT_EQ(screen->RewardPage(), page);
        const Node& track = *screen->Self().FindChild("Body/Track");
        EXPECT_EQ(IsUsable(track, "Claim"), isClaimable);
        EXPECT_EQ(IsOn(track, "Rewards/Locked"), isLocked);
        EXPECT_EQ(IsOn(track, "Rewards/Next"), isNext);
        EXPECT_EQ(IsOn(track, "Rewards/Previous"), isPrevious);
    }
    // The arrows stop at the ends.
    const auto screen = ScreenOf<PopupEndless>(UIID::POPUP_ENDLESS);
    screen->OnNext();
    EXPECT_EQ(screen->RewardPage(), 10);
}

TEST_F(ModeScreens, AMilestoneIsClaimedOnceOnEitherScreen) {
    Enter();
    const auto profile = ProfileManager::MyProfile();
    profile->nelh = 30;
    const auto endless = Open<PopupEndless>(UIID::POPUP_ENDLESS);
    const int gems = profile->cc;
    endless->OnClaim();
    const int paid = profile->cc - gems;
    endless->OnClaim();
    // Had the second claim paid again, the difference would have grown beyond the first payment.
    EXPECT_EQ(profile->cc - gems, paid);
    EXPECT_TRUE(profile->IsClaimedEndlessReward(EndlessDifficulty::NORMAL, 3));
    EXPECT_FALSE(IsUsable(endless->Self(), "Body/Track/Claim"));

    // Both screens read the same record of claims, so milestone 3 is already taken here and a
    // direct call to claim it pays nothing more.
    const auto boss = Open<PopupBossMode>(UIID::POPUP_BOSSMODE);
    EXPECT_EQ(boss->RewardPage(), 3);
    EXPECT_FALSE(IsUsable(boss->Self(), "Body/Track/Claim"));
    boss->OnClaim();
    EXPECT_EQ(profile->cc - gems, paid);
}

TEST_F(ModeScreens, TheBossCursorStartsOnTheChosenBoss) {
    Enter(R"({"sltb": 2})");
    const auto profile = ProfileManager::MyProfile();
    const auto screen = Open<PopupBossMode>(UIID::POPUP_BOSSMODE);
    EXPECT_EQ(screen->CurrentBoss(), 2);
    screen->NxtBoss();
    // The saved number counts from 0 and the title from 1, so 3 reads as BOSS 4.
    EXPECT_EQ(profile->sltb, 3);
    EXPECT_EQ(m_Game.TextOf("PopupBossMode.m_BossName"), "BOSS 4");
    screen->PreBoss();
    screen->PreBoss();
    screen->PreBoss();
    // Four steps back from 3 pass 2, 1 and 0, and the last one stays at 0 instead of wrapping
    // round to the end.
    screen->PreBoss();
    EXPECT_EQ(profile->sltb, 0);

    // A choice saved beyond the list shows the last boss.
    profile->sltb = 99;
    Open<PopupBossMode>(UIID::POPUP_BOSSMODE);
    EXPECT_EQ(screen->CurrentBoss(), profile->sltb);
    // The corrected choice is also written back to the profile, so 99 does not survive the
    // opening.
    EXPECT_LT(profile->sltb, 99);
}

TEST_F(ModeScreens, AHeroPickedOnAModeScreenIsTheOneTheInventoryShows) {
    Enter();
    // The tab is set up from then on, though another page is in front.
    const Label& name = *PanelInventory::Instance()->Self().FindChild("Stage/Name/Value")->GetComponent<Label>();
    for (const UIID id : {UIID::POPUP_ENDLESS, UIID::POPUP_BOSSMODE}) {
        SCOPED_TRACE(EnumName(id));
        // Both screens are handled through the type they share, which carries the choice of hero.
        const auto screen = Open<PopupEndlessTrack>(id);
        // The two picks differ, so a label that never changed would fail on at least one of them.
        for (const CharacterType hero : {CharacterType::HANK, CharacterType::LARZ}) {
            screen->OnSelect(hero);
            EXPECT_EQ(name.Text(), GameData::GetCharacterName(hero));
        }
    }
}

TEST_F(ModeScreens, PlayWithTooLittleEnergyRecordsNoMatch) {
    Enter();
    const auto profile = ProfileManager::MyProfile();
    // Taking all but 9 leaves 9 whatever the store held, which is too little for each of the three
    // modes.
    profile->ConsumeEnergy(profile->GetCurrentEnergy() - 9);
    const auto before = profile->GetMatchData()->gm;
    for (const UIID id : {UIID::POPUP_ENDLESS, UIID::POPUP_BOSSMODE, UIID::POPUP_TOWER}) {
        SCOPED_TRACE(EnumName(id));
        // Opened as a plain canvas because the tower is reached through another type than the
        // other two.
        const auto screen = Open<UICanvas>(id);
        if (id == UIID::POPUP_TOWER) {
            screen.As<PopupTower>()->OnPlay();
        } else {
            screen.As<PopupEndlessTrack>()->OnPlay();
        }
        EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup()->ID(), UIID::POPUP_OUT_OF_ENERGY);
        EXPECT_FALSE(GameManager::Instance()->IsChanging);
    }
    // None of the refused plays may have changed the mode kept in the match data.
    EXPECT_EQ(profile->GetMatchData()->gm, before);
}

TEST_F(ModeScreens, EachSideOfTheTowerKeepsItsOwnFloor) {
    // TWME is the floor of the easy side and TWMH that of the hard one. With 5 and 2, easy floor 4
    // is passed, 5 can be played and 6 is locked, while the hard side has passed floor 1 and plays
    // floor 2.
    Enter(R"({"TWH": {"TWME": 5, "TWMH": 2, "PT": 2, "BPT": 0}})");
    const auto screen = Open<PopupTower>(UIID::POPUP_TOWER);
    ASSERT_TRUE(screen->Selected());
    EXPECT_EQ(screen->TowerSelected, 5);
    EXPECT_TRUE(IsOn("Floor4", "Contain/Easy/Pass"));
    EXPECT_TRUE(IsOn("Floor5", "Contain/Easy/Play"));
    EXPECT_TRUE(IsOn("Floor6", "Contain/Easy/Lock"));
    EXPECT_TRUE(IsOn("Floor1", "Contain/Hard/Pass"));
    EXPECT_TRUE(IsOn("Floor2", "Contain/Hard/Play"));
    EXPECT_FALSE(IsOn("Floor1", "Contain/LineDown"));

    const auto floor = [&](int number) {
        return Node::FindByName("Floor" + std::to_string(number))->GetComponent<TowerFloor>();
    };
    // Floor 7 is locked on the easy side, so the call leaves the selection on 5.
    floor(7)->OnPlayEasy();
    EXPECT_EQ(screen->TowerSelected, 5);
    floor(2)->OnPlayHard();
    EXPECT_EQ(screen->LevelDifficulty, LevelDifficulty::HARD);

    // Reopened, the hard side stays on its own floor rather than the easy side's locked one.
    screen->Setup();
    EXPECT_EQ(screen->TowerSelected, 2);
    EXPECT_EQ(screen->LevelDifficulty, LevelDifficulty::HARD);
}

TEST_F(ModeScreens, APlayerAtTheTopHasNothingToPlay) {
    // At 81 on both sides no floor is left, so nothing is selected, and playing has to cope with
    // that.
    Enter(R"({"TWH": {"TWME": 81, "TWMH": 81, "PT": 2, "BPT": 0}})");
    const auto screen = Open<PopupTower>(UIID::POPUP_TOWER);
    EXPECT_FALSE(screen->Selected());
    screen->OnPlay();
    EXPECT_FALSE(GameManager::Instance()->IsChanging);
}

TEST_F(ModeScreens, TowerTurnsCostMoreTheSecondTimeAndRunOut) {
    // The first turn costs 50 and the second 100, so 190 gems fall to 140 and then to 40. The 2
    // turns at the start become 4, and the offer to buy disappears.
    Enter(R"({"cc": 190, "TWH": {"TWME": 1, "TWMH": 1, "PT": 2, "BPT": 0}})");
    const auto profile = ProfileManager::MyProfile();
    const auto screen = Open<PopupTower>(UIID::POPUP_TOWER);
    screen->AddTurn();
    EXPECT_EQ(profile->cc, 140);
    screen->AddTurn();
    EXPECT_EQ(profile->cc, 40);
    EXPECT_EQ(profile->GetTowerPlayTurn(), 4);
    EXPECT_FALSE(IsOn(screen->Self(), "Body/Turns/Buy"));

    profile->TWH.BPT = 0;
    // The 40 gems left do not even reach the first price of 50, so nothing is taken.
    screen->AddTurn();
    EXPECT_EQ(profile->cc, 40);
}

TEST_F(ModeScreens, ABoardShowsWhatArrivedAndNamesAsTyped) {
    Enter();
    const auto board = Open<PopupRankBoard>(UIID::POPUP_RANK);
    std::vector<RankingProfile> records(8);
    for (int i = 0; i < 8; ++i) records[i].fn = "Player " + std::to_string(i);
    // The name looks like colour markup, and the board has to show it letter by letter.
    records[5].fn = "<color=red>Boss</color>";
    board->OnLoadRankingComplete(records, 0);
    EXPECT_EQ(board->ShownRows(), 8);
    m_Game.Wait(0.1);
    EXPECT_TRUE(m_Game.IsShown("<color=red>Boss</color>"));

    // A shorter reply must not leave old rows standing. An empty one shows none and still ends the
    // waiting sign.
    records.resize(5);
    board->OnLoadRankingComplete(records, 0);
    EXPECT_EQ(board->ShownRows(), 5);
    board->OnLoadRankingComplete({}, 0);
    EXPECT_EQ(board->ShownRows(), 0);
    EXPECT_FALSE(IsOn(board->Self(), "Window/Well/Waiting"));
}

TEST_F(ModeScreens, AQuestPaysOnceAndShorterListsHideRows) {
    Enter();
    const auto profile = ProfileManager::MyProfile();
    const auto quests = profile->GetEndlessQuests();
    ASSERT_GE(quests.size(), 2u);
    // Bringing cld up to tn completes the quest, so that it can be claimed.
    quests[0]->cld = quests[0]->tn;
    const auto popup = Open<PopupEndlessQuest>(UIID::POPUP_ENDLESS_QUEST);
    const auto rows = Node::FindAll<UIEndlessQuest>();
    ASSERT_EQ(rows.size(), quests.size());
    // The payment is measured in gadium below, which means something only if this quest pays
    // gadium.
    ASSERT_EQ(quests[0]->getRewardType(), ItemType::GADIUM);
    const int gadium = profile->GetTotalGadium();
    rows[0]->OnClaim();
    // The second claim must add nothing, so the total grows by a single reward.
    rows[0]->OnClaim();
    EXPECT_TRUE(quests[0]->IsClaimed());
    EXPECT_EQ(profile->GetTotalGadium(), gadium + quests[0]->GetRewardAmount());

    // One quest fewer switches the last row off but does not remove it: the reference taken
    // earlier still answers, while the search no longer returns the row.
    popup->Setup({quests.begin(), quests.end() - 1});
    EXPECT_EQ(Node::FindAll<UIEndlessQuest>().size(), quests.size() - 1);
    EXPECT_FALSE(rows.back()->Self().IsActiveSelf());
}

TEST_F(ModeScreens, TheBossScreenWorksAboveAResultWithNoMenuAround) {
    Enter();
    // A battle replaces the menu, so the boss screen and the quests have to work without the menu
    // page. The choice of hero and the claim still have to reach the profile.
    StartBattle(m_Game, {.mode = GameMode::TOWER, .number = 1});
    const auto profile = ProfileManager::MyProfile();
    OpenScreen(m_Game, UIID::POPUP_BOSSMODE);
    const auto screen = ScreenOf<PopupBossMode>(UIID::POPUP_BOSSMODE);
    screen->OnSelect(CharacterType::HANK);
    EXPECT_EQ(profile->GetSelectedCharacterType(), CharacterType::HANK);
    const auto quests = profile->GetEndlessQuests();
    quests[0]->cld = quests[0]->tn;
    screen->OnOpenEndlessQuest();
    m_Game.Wait(0.5);
    Node::FindAll<UIEndlessQuest>().front()->OnClaim();
    // Time goes on after the claim, so whatever follows it also runs here without the menu.
    m_Game.Wait(1.5);
    EXPECT_TRUE(quests[0]->IsClaimed());
}

}  // namespace
}  // namespace qv

/*
 * Exercises the match manager around the fighting: starting from a saved record, giving up one
 * that cannot be played, keeping clocks and earnings, and picking rooms. Tests of the start put a
 * record in the profile and hand it to StartGame. The others work on the record and level that
 * MatchTest has already set, entering a small room where one is needed. A match given up shows as
 * a record that is done together with a scene that is changing.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "match/MatchTest.h"
#include "match/levels/LevelConfig.h"
#include "profile/ProfileManager.h"
#include "support/LogCapture.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

using namespace testing;
using Director = MatchTest;

TEST_F(Director, GivesUpASavedMatchWhoseRoomIsGone) {
    const auto profile = ProfileManager::MyProfile();
    // Lifts the profile out of the new player's case, where a lost level leads to a fresh match
    // instead of giving up.
    profile->lv = 3;
    profile->InitNewMatch(2, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    // Points the record at a stage that level 2 does not have, after InitNewMatch so that it is
    // not reset.
    profile->GetMatchData()->st = 40;
    m_Match->StartGame(profile->GetMatchData());

    EXPECT_TRUE(profile->GetMatchData()->IsDone());
    EXPECT_TRUE(GameManager::Instance()->IsChanging);
    EXPECT_FALSE(m_Match->CurrentCharacter());
}

TEST_F(Director, GivesUpAMatchWhoseHeroWouldHaveNoHealth) {
    // The load refuses such a row, but the developer panel's hero editor changes the table in play, and what the hero
    // wears is added to it.
    const auto data = GameData::Instance();
    CharacterDataConfig larz = data->GetCharacterDataConfig(CharacterType::LARZ);
    larz.baseHealthPoint = -100'000;
    // With no growth per level, nothing but equipment could lift the total, and that is far too
    // little against -100,000.
    larz.increaseHP = 0;
    data->SetCharacterDataConfig(larz.id, larz);
    const auto profile = ProfileManager::MyProfile();
    profile->lv = 3;
    profile->InitNewMatch(2, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    // Has to stand before StartGame to catch the error. The expected text breaks off at the minus
    // sign, so it fits any negative total.
    const LogCapture errors(LogLevel::ERROR);
    m_Match->StartGame(profile->GetMatchData());
    m_Game.WaitUntil([&] { return profile->GetMatchData()->IsDone(); }, "the match given up");

    EXPECT_THAT(errors.lines, Contains(HasSubstr("The match cannot be played: hero 1 would have -")));
    EXPECT_TRUE(GameManager::Instance()->IsChanging);
}

TEST_F(Director, StartsANewPlayerOverWhenTheSavedLevelIsGone) {
    const auto profile = ProfileManager::MyProfile();
    // Level 777 does not exist; the record is replaced by one at level 1 that can be played.
    profile->InitNewMatch(777, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    m_Match->StartGame(profile->GetMatchData());

    EXPECT_EQ(profile->GetMatchData()->lv, 1);
    EXPECT_FALSE(profile->GetMatchData()->IsDone());
    EXPECT_TRUE(GameManager::Instance()->IsChanging);
}

TEST_F(Director, LeavesTheRecordAloneOnceTheSceneIsChanging) {
    EnterRoom({"##G##", "#.S.#", "#####"});
    // The change is begun first, so the kill, the defeat and the health that follow come too late
    // to be written.
    GameManager::Instance()->ChangeToStartMenu();
    m_Match->MarkKill(1);
    m_Match->PendingLose();
    m_Match->SaveCharacterHPPercent(5);

    EXPECT_EQ(m_Record->st, 0);
    EXPECT_EQ(m_Record->hp, MatchData::FULL_PERCENT);
    EXPECT_FALSE(m_Record->IsDone());
}

TEST_F(Director, ItsClocksStandStillInAPauseAndTheRoomsOnceItIsClear) {
    EnterRoom({"##G##", "#.S.#", "#####"});
    m_Game.Wait(2.2);
    m_Match->Pause();
    m_Game.Wait(5);
    m_Match->Resume();
    // The kill clears the room. The match clock has run 2.2 + 1 = 3.2 s and shows 3, while the
    // room's stops at 2.2 and shows 2; the 5 s of the pause count in neither.
    m_Match->MarkKill(1);
    m_Game.Wait(1);

    EXPECT_EQ(m_Record->plt, 3);
    EXPECT_EQ(m_Record->stt, 2);
    EXPECT_EQ(m_Match->GetAverageFPS10(), 0) << "no block of samples has finished";
    EXPECT_TRUE(m_Game.IsShown("STAGE CLEAR!"));
}

TEST_F(Director, MergesEarningsByKindButListsEachPieceOfEquipment) {
    ItemPackage recipe, weapon;
    recipe.initRecipe(RecipeType::Armor, CharacterType::ALL, 1);
    weapon.initEquipItem(EquipmentType::WEAPON, 2, 1, 1);
    // The two recipes merge into one entry of 1 + 1 = 2, while the two weapons stay apart.
    for (const ItemPackage& earning : {weapon, recipe, weapon, recipe}) m_Match->AddInstageEarningItem(earning);
    m_Match->AddInstageEarningItem(ItemType::GOLD, 30);
    // Returns the total so far as a whole number: 30 + 12.9 = 42.9 is cut to 42.
    EXPECT_EQ(m_Match->AddInstageEarningItem(ItemType::GOLD, 12.9), 42);

    std::vector<std::pair<ItemType, int>> listed;
    for (const ItemPackage& reward : m_Match->GetInstageRewards()) listed.emplace_back(reward.it, reward.GetAmount());
    using testing::Key, testing::Pair;
    EXPECT_THAT(listed, testing::ElementsAre(Pair(ItemType::ARMOR_RECIPE, 2), Pair(ItemType::GOLD, 42),
                                             Key(ItemType::WEAPON), Key(ItemType::WEAPON)));
}

TEST_F(Director, CountsAnEnemysLevelFromItsOwnWorld) {
    m_Match->m_CurrentLevel = 25;
    // A world spans 20 levels, so level 25 is 25 - 20 = 5 for an enemy of world 2. For world 3 it
    // would be -15, which is raised to 1.
    EXPECT_EQ(m_Match->GetCurrentEnemyLevel(1), 25);
    EXPECT_EQ(m_Match->GetCurrentEnemyLevel(2), 5);
    EXPECT_EQ(m_Match->GetCurrentEnemyLevel(3), 1);
}

TEST_F(Director, RoomListsAnswerPastTheirEndAsEachModeExpects) {
    const std::vector<Template> rooms = m_Match->m_LevelConfig->rooms;
    const int count = static_cast<int>(rooms.size());
    const auto boss = Node::Create("Boss")->AddComponent<BossConfig>();
    boss->waveList = rooms;
    // An index equal to the count wraps round to the first boss, whereas the endless list below
    // answers it with nothing.
    EXPECT_EQ(boss->GetBossByID(count), rooms.front());

    const auto endless = Node::Create("Endless")->AddComponent<EndlessConfig>();
    endless->waveList = rooms;
    endless->LoadWaveOfWorld(1);
    // Loading may reorder the waves but must neither lose nor repeat one.
    EXPECT_TRUE(std::ranges::is_permutation(endless->waveList, rooms));
    EXPECT_FALSE(endless->GetNextWavePrefab(count));
}

}  // namespace
}  // namespace qv

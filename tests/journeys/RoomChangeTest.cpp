// The walk through a gate into a boss's arena: the arena is built a part at a time while the wall hides the change, and
// is whole, and the same as one built at once, on the frame that the hero arrives, and never seen before then.
#include <gmock/gmock.h>

#include "combat/heroes/Character.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/render/models/Scenery.h"
#include "engine/world/NavMesh.h"
#include "engine/world/Navigation.h"
#include "match/IngameManager.h"
#include "match/levels/LevelConfig.h"
#include "match/rooms/Room.h"
#include "match/rooms/RoomKinds.h"
#include "match/rooms/kit/RoomKit.h"
#include "profile/match/MatchData.h"
#include "support/Meshes.h"
#include "support/NamedBattles.h"
#include "support/SeededProfiles.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

constexpr float NEAR = 0.01f;
/// More than the wait at a gate, half a second.
constexpr int MOST_FRAMES = 60;

constexpr NamedBattle JOURNEYS[] = {
    {{.mode = GameMode::CAMPAIGN, .number = 5}, "CampaignFiveToItsBoss"},
    {{.mode = GameMode::ENDLESS, .number = 0}, "EndlessToItsBossWave"},
};

Ref<Node> RootNamed(std::string_view name) {
    for (const Ref<Node>& root : Node::Roots()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

class RoomChange : public testing::TestWithParam<NamedBattle> {};

TEST_P(RoomChange, TheArenaIsWholeWhenTheHeroArrivesAndUnseenBefore) {
    Harness game;
    SeedFixtureProfile(game, "midgame");
    game.Start();
    WaitUntilSettled(game);
    const Battle& battle = GetParam().battle;
    StartBattle(game, battle);
    const Ref<IngameManager> match = IngameManager::Instance();
    ASSERT_TRUE(match && match->m_CurrentRoom);
    const Ref<Node> left = match->m_CurrentRoom->GetNode();
    Template next;
    if (battle.mode == GameMode::CAMPAIGN) {
        // Straight to the gate of the room before the boss's.
        match->m_CurrentStageID = match->GetTotalRoom() - 2;
        next = Template::Require(LevelConfig::CampaignName(1, battle.number))
                   .Read<LevelConfig>()
                   ->GetNextRoomPrefab(match->GetTotalRoom() - 1);
        match->StartNewRoom();
    } else {
        // Straight to the gate before the boss's wave, the sixth.
        match->m_CurrentStageID = 5;
        next = Template::Require("Endless/WorldBoss").Read<EndlessConfig>()->GetBossByWorld(1);
        match->StartNewEndlessRoom();
    }
    ASSERT_FALSE(match->m_CurrentRoom);

    int frames = 0;
    while (!match->m_CurrentRoom) {
        for (const Ref<Node>& root : Node::Roots()) {
            if (root != left && root->GetComponent<Room>())
                ASSERT_FALSE(root->IsActive()) << "frame " << frames << ": " << root->Name();
        }
        ASSERT_LT(++frames, MOST_FRAMES) << "the hero never arrived";
        game.Step();
    }
    EXPECT_GT(frames, MOST_FRAMES / 4) << "the wall had no time to hide the change";

    // The frame that the hero arrives on.
    const Ref<Room> room = match->m_CurrentRoom;
    ASSERT_TRUE(room->Self().IsActive());
    EXPECT_EQ(room->m_RoomType, RoomType::BOSS_ROOM);
    const Vec3 spawn = room->GetSpawnPos();
    EXPECT_LT(Distance(Flat(match->CurrentCharacter()->Position()), Flat(spawn)), NEAR);
    EXPECT_LT(Distance(RootNamed("StartGate")->Position(), spawn), NEAR);
    EXPECT_LT(Distance(RootNamed("EndGate")->Position(), room->m_EndPoint->Position()), NEAR);
    EXPECT_FALSE(room->m_SpawnPoints.empty());
    const Ref<Scenery> scenery = room->GetComponent<Scenery>();
    EXPECT_TRUE(scenery->IsMerged()) << "merging it now would cost the frame";

    // The walkable surface is the one that the arena, as it stands now, is baked to.
    const auto& surface = *room->GetComponent<NavSurface>();
    const std::unique_ptr<NavMesh> baked = surface.Bake();
    ASSERT_TRUE(baked);
    for (float x = -12; x <= 12; x += 1.5f) {
        for (float z = -16; z <= 16; z += 1.5f) {
            const Vec2 expected = baked->Nearest({x, z}).point;
            const Vec3 actual = Navigation::Snap({x, 0, z});
            ASSERT_LT(Distance(Flat(actual), expected), NEAR) << "at (" << x << ", " << z << ")";
        }
    }

    // Its scenery, merged a part in each frame, is what one merged at once from the same template gives.
    ASSERT_EQ(next.Name(), room->Self().Name());
    const Ref<Node> copy = next.InstantiateInactive();
    copy->GetComponent<RoomKit>()->Dress();
    EXPECT_TRUE(SameChunks(scenery->Chunks(), copy->GetComponent<Scenery>()->Chunks()));
    copy->DestroyNow();
}

int RoomsStanding() {
    int rooms = 0;
    for (const Ref<Node>& root : Node::Roots()) rooms += root->GetComponent<Room>() ? 1 : 0;
    return rooms;
}

TEST(RoomChangeWorlds, TheNextEndlessWorldsFirstRoomIsBuiltDuringTheWait) {
    Harness game;
    SeedFixtureProfile(game, "midgame");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.mode = GameMode::ENDLESS, .number = 0});
    const Ref<IngameManager> match = IngameManager::Instance();
    ASSERT_TRUE(match && match->m_CurrentRoom);
    const Ref<Node> left = match->m_CurrentRoom->GetNode();
    // Straight to the gate of the boss's wave, the last of the first world.
    match->m_CurrentStageID = 6;
    match->StartNewEndlessRoom();

    bool isBuiltAhead = false;
    for (int frames = 0; !match->m_CurrentRoom; ++frames) {
        ASSERT_LT(frames, MOST_FRAMES) << "the hero never arrived";
        game.Step();
        if (match->m_CurrentRoom) break;
        for (const Ref<Node>& root : Node::Roots()) {
            if (root == left || !root->GetComponent<Room>()) continue;
            ASSERT_FALSE(root->IsActive()) << "frame " << frames << ": " << root->Name();
            isBuiltAhead = true;
        }
    }
    EXPECT_TRUE(isBuiltAhead) << "the next world's room was built at once on the hero's arrival";

    const Ref<Room> room = match->m_CurrentRoom;
    EXPECT_EQ(match->m_EndlessWorld, 2);
    EXPECT_EQ(match->GetMatchData()->w, 2);
    EXPECT_EQ(match->m_CurrentStageID, 0);
    EXPECT_EQ(room->Self().Name(), match->m_CurEndlessConfig->GetNextWavePrefab(0).Name()) << "not the shuffled first";
    EXPECT_TRUE(room->Self().IsActive());
    EXPECT_TRUE(room->GetComponent<Scenery>()->IsMerged());
    EXPECT_LT(Distance(Flat(match->CurrentCharacter()->Position()), Flat(room->GetSpawnPos())), NEAR);
    game.Step();
    EXPECT_EQ(RoomsStanding(), 1);
}

/// Walks out of the room before CAMPAIGN 5's boss and runs that many frames of the wait.
Ref<IngameManager> HalfwayToTheBoss(Harness& game, int frames) {
    SeedFixtureProfile(game, "midgame");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.mode = GameMode::CAMPAIGN, .number = 5});
    const Ref<IngameManager> match = IngameManager::Instance();
    match->m_CurrentStageID = match->GetTotalRoom() - 2;
    match->StartNewRoom();
    game.Step(frames);
    return match;
}

// While the nodes are made, while the scenery is merged and while the surface is baked.
constexpr int FRAMES_INTO_THE_WAIT[] = {1, 4, 14};

TEST(RoomChangeLeft, GoingHomeOrQuittingDuringTheWaitLeavesNoRoomBehind) {
    for (const int frames : FRAMES_INTO_THE_WAIT) {
        SCOPED_TRACE(frames);
        Harness game;
        HalfwayToTheBoss(game, frames);
        game.PressKey("Escape");
        game.WaitUntil([] { return IsOnTop(UIID::POPUP_PAUSE); }, "the pause");
        game.Tap("PopupPause.m_ButtonHome");
        game.WaitForScene(SceneName::MENU);
        game.Step(2);
        EXPECT_EQ(RoomsStanding(), 0);
        game.Quit();
        HalfwayToTheBoss(game, frames);
        game.Quit();
    }
}

TEST(RoomChangeLeft, APauseDuringTheWaitKeepsTheArenaOffUntilTheHeroArrives) {
    Harness game;
    const Ref<IngameManager> match = HalfwayToTheBoss(game, 2);
    game.PressKey("Escape");
    game.WaitUntil([] { return IsOnTop(UIID::POPUP_PAUSE); }, "the pause");
    game.Step(MOST_FRAMES);
    EXPECT_FALSE(match->m_CurrentRoom) << "the wait runs on while paused";
    for (const Ref<Node>& root : Node::Roots()) {
        if (root->GetComponent<Room>()) EXPECT_FALSE(root->IsActive()) << root->Name();
    }
    game.Tap("PopupPause.m_ButtonResume");
    game.WaitUntil([&] { return static_cast<bool>(match->m_CurrentRoom); }, "the arena");
    EXPECT_EQ(match->m_CurrentRoom->m_RoomType, RoomType::BOSS_ROOM);
    EXPECT_TRUE(match->m_CurrentRoom->GetComponent<Scenery>()->IsMerged());
    EXPECT_EQ(RoomsStanding(), 1);
}

INSTANTIATE_TEST_SUITE_P(Journeys, RoomChange, testing::ValuesIn(JOURNEYS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv

#include <gmock/gmock.h>

#include <sstream>

#include "drive/Battles.h"
#include "drive/GameState.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "match/entities/IngameObject.h"
#include "match/levels/LevelConfig.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr int LEVELS = 20;
/// The longest that the bot may spend in one room before it counts as stuck, in virtual seconds. The slowest boss
/// takes it about a minute and a half.
constexpr double ROOM_SECONDS = 200;

bool IsOnTop(UIID id) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<UICanvas> top = screens ? screens->GetCurrentPopup() : nullptr;
    return top && top->ID() == id;
}

std::string DescribeRoom(int stage) {
    std::ostringstream text;
    text << "room " << stage << ":";
    for (const Ref<IngameObject>& enemy : LivingEnemies())
        text << " " << enemy->ClassName() << " at (" << enemy->Position().x << ", " << enemy->Position().z << ")";
    return text.str();
}

class CampaignJourney : public testing::TestWithParam<int> {};

// A veteran's bot plays each level through: every gate opens, every enemy can be reached and the hero keeps his feet.
TEST_P(CampaignJourney, AVeteransBotClearsTheLevelOnNormal) {
    const int level = GetParam();
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.number = level});
    ASSERT_EQ(IngameManager::Instance()->GetCurrentLevel(), level);
    game.SetBot(true);

    int stage = -1;
    double inRoom = 0;
    while (!IsOnTop(UIID::POPUP_WIN_LEVEL)) {
        const Ref<IngameManager> match = IngameManager::Instance();
        ASSERT_TRUE(match) << "the match ended without a win, in room " << stage;
        ASSERT_FALSE(IsOnTop(UIID::POPUP_REVIVE) || IsOnTop(UIID::POPUP_LOSE_LEVEL)) << "fell in room " << stage;
        if (match->m_CurrentStageID != stage) {
            stage = match->m_CurrentStageID;
            inRoom = 0;
        }
        ASSERT_LT(inRoom, ROOM_SECONDS) << "stuck in " << DescribeRoom(stage);
        game.Wait(1);
        inRoom += 1;
    }
    EXPECT_EQ(stage + 1, IngameManager::Instance()->m_LevelConfig->TotalRoom());
}

INSTANTIATE_TEST_SUITE_P(World1, CampaignJourney, testing::Range(1, LEVELS + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace qv

#include "profile/ProfileTest.h"
#include "profile/account/SavingMachine.h"
#include "profile/adverts/AdsQuest.h"

namespace qv {
namespace {

using RemoteValues = ProfileTest;

// The profile is made before the remote-value service starts, and the service's fetch reports frames later.
TEST_F(RemoteValues, TheBuiltInValuesHoldFromTheStartUntilAFetchReports) {
    Start();
    auto& epicBoxQuest = *Profile()->aqe;
    epicBoxQuest.Consume();
    epicBoxQuest.Update();
    EXPECT_EQ(epicBoxQuest.GetRemainingTime(), "00:00:30")
        << "the epic-box quest waits as long as the built-in value says";

    m_Game->WriteFile("remote-config.json", R"({"adq_epicbox": 45})");
    Restart();
    m_Game->WaitForLog("Fetch Remote Success");
    Profile()->aqe->Consume();
    Profile()->aqe->Update();
    // The wait starts on a whole second of the clock, which has run on by part of one.
    EXPECT_THAT(Profile()->aqe->GetRemainingTime(), testing::MatchesRegex("00:00:4[45]"))
        << "a fetched value still takes over";
}

TEST(ServerSaves, RunOnTheFirstFrameThenOnceACooldownAndARequestWaitsForTheNextFrame) {
    constexpr float FRAME = 1.f / 60;
    int uploads = 0;
    SavingMachine machine;
    machine.Setup(10, [&uploads] { ++uploads; });
    const auto play = [&machine](float seconds) {
        for (float played = 0; played < seconds; played += FRAME) machine.Update(FRAME);
    };

    machine.Update(FRAME);
    EXPECT_EQ(uploads, 1) << "the first frame";
    machine.Save();
    machine.Save();
    EXPECT_EQ(uploads, 1) << "requests during the cooldown wait";
    EXPECT_TRUE(machine.IsReady());
    machine.Update(FRAME);
    EXPECT_EQ(uploads, 2) << "two requests in a frame make one upload, on the next frame";

    play(9.9f);
    EXPECT_EQ(uploads, 2) << "the request restarted the cooldown";
    play(0.2f);
    EXPECT_EQ(uploads, 3);
    play(10.1f);
    EXPECT_EQ(uploads, 4) << "then every 10 seconds";

    machine.ForceSave();
    EXPECT_EQ(uploads, 5) << "a forced save does not wait";
    EXPECT_FALSE(machine.IsReady());
}

}  // namespace
}  // namespace qv

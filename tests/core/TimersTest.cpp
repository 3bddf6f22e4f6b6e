/*
 * Checks the refill units, countdowns, weekly season and timed events against two clocks that the
 * tests move separately. Skip moves the trusted time of DateTimeManager, on which refills and
 * events run; Engine's Clock is the device's, on which the season and TimeCountdown run. The
 * refill tests spend units, skip time and then call Update, or go through Reloaded to credit the
 * time as a new run would. Events that fire on the way add letters to `m_Heard`.
 */
#include <fmt/format.h>
#include "CoreTest.h"

#include "core/time/BaseEvent.h"
#include "core/time/DateTimeManager.h"
#include "core/time/MiniTimeRefill.h"
#include "core/time/TimeCountdown.h"
#include "core/time/TimeRefillUnit.h"
#include "core/time/WeeklyTimeHandler.h"
#include "engine/platform/Store.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

class Timers : public CoreTest {
protected:
    static void Skip(double seconds) {
        // Adds to the present trusted time, so skips accumulate, and a negative one puts the clock
        // back.
        DateTimeManager::Instance()->m_GoogleDateTime = DateTimeManager::Now().AddSeconds(seconds);
    }

    /// The energy as the next run would load it.
    TimeRefillUnit Reloaded() const {
        TimeRefillUnit loaded;
        // Passing through the saved form drops whatever is not saved; Load then credits the time
        // that has passed since.
        FromJson(ToJson(m_Energy), loaded, DataForm::SAVED);
        loaded.Load();
        return loaded;
    }

    // One unit every 150 seconds up to 100, starting full.
    TimeRefillUnit m_Energy{150, 100, 100, "energy", "Changed", "Full"};
};

TEST_F(Timers, CreditTheTimeAwayAndCarryTheRemainder) {
    const DateTime start = DateTimeManager::Now();
    m_Energy.Consume(10);
    // Listening starts after the spending, so the letters count the refills alone, one for each
    // unit.
    Hear("Changed", 'c');
    Skip(1000);

    const TimeRefillUnit energy = Reloaded();
    // 1000 seconds hold six periods of 150, so 90 becomes 96 with 100 seconds left over. The next
    // unit is thus 50 seconds away, and the last of the four missing ones 50 + 3 * 150 = 500.
    EXPECT_EQ(energy.cv, 96);
    EXPECT_EQ(energy.tta, 50);
    EXPECT_EQ(energy.ltc - start, 900);
    EXPECT_EQ(energy.GetTimeToFullfill(), 500);
    EXPECT_EQ(m_Heard, "cccccc");
}

TEST_F(Timers, KeepWhatWasAddedOverARestart) {
    m_Energy.Consume(50);
    m_Energy.AddToMax();
    EXPECT_EQ(Reloaded().cv, 100);

    Hear("Changed", 'c');
    Hear("Full", 'F');
    // This goes past the maximum, to 120, and the reload does not cut it back. "Full" fires before
    // "Changed", and the reload itself fires neither.
    m_Energy.Add(20, false);
    EXPECT_EQ(Reloaded().cv, 120);
    EXPECT_EQ(m_Heard, "Fc");
}

TEST_F(Timers, RestartThePeriodOnlyWhenSpentFromFull) {
    struct Case {
        int held, afterUpdate;
    };
    // Two periods pass before 10 are spent. From 105 or 100 the period starts at the spending, so
    // nothing is gained; from 99 it was already running, which gives 89 + 2 = 91. With 9 held the
    // spending is refused and the 2 are still gained.
    for (const auto [held, afterUpdate] : {Case{105, 95}, {100, 90}, {99, 91}, {9, 11}}) {
        m_Energy.ResetTime();
        m_Energy.cv = held;
        Skip(300);
        m_Energy.Consume(10);
        m_Energy.Update();
        EXPECT_EQ(m_Energy.cv, afterUpdate) << held;
    }
}

TEST_F(Timers, StartThePeriodAgainWhenTheClockIsPutBack) {
    for (const double ahead : {3600.0, 10 * 365.25 * DateTime::SECONDS_PER_DAY}) {
        for (const bool isReloaded : {false, true}) {
            SCOPED_TRACE(fmt::format("{} s ahead, reloaded {}", ahead, isReloaded));
            m_Energy.ResetTime();
            Skip(ahead);
            m_Energy.Consume(10);
            // The last credit now lies in the future. Without a new start the unit would gain
            // nothing until the clock caught up, ten years on in the second case.
            Skip(-ahead);
            if (isReloaded) m_Energy = Reloaded();
            m_Energy.Update();
            EXPECT_EQ(m_Energy.tta, 150);
            Skip(1500);
            m_Energy.Update();
            EXPECT_EQ(m_Energy.cv, 100);
        }
    }
}

TEST_F(Timers, LetAListenerSpendWhatWasJustGained) {
    TimeRefillUnit sale(60, 1, 0, "sale", "Rotated", "");
    // The listener spends from within Update. As the unit was full at 1, this restarts the period
    // now, and the 30 seconds beyond two periods are not carried over.
    EventManager::StartListening("Rotated", &m_Owner, [&] { sale.Consume(1); });
    Skip(150);
    sale.Update();
    EXPECT_EQ(sale.cv, 0);
    EXPECT_EQ(sale.ltc, DateTimeManager::Now());
}

TEST_F(Timers, OfOneUnitFireOnlyDuringPlay) {
    MiniTimeRefill video(60, 1, "video");
    video.SetTriggerName("Ready");
    video.SetRefillCallback([this] { m_Heard += 'k'; });
    Hear("Ready", 'r');

    video.Consume(1);
    Skip(600);
    // Load calls the callback but does not fire the event; Update does both, the event first.
    video.Load();
    EXPECT_EQ(m_Heard, "k");
    video.Consume(1);
    Skip(600);
    video.Update();
    EXPECT_EQ(m_Heard, "krk");
    EXPECT_EQ(Engine::Get<Store>().GetInt("video"), 1);
}

TEST_F(Timers, ShowTheirCountdowns) {
    struct Case {
        int value, seconds, type;
        const char* text;
    };
    // Type 3 lets hours run past 24, while type 4 splits off days. At exactly the maximum of 100,
    // type 4 still shows the time and needs 101 for "full"; type 5 is content with 100.
    for (const auto [value, seconds, type, text] : {Case{0, 59, 2, "00M:59S"},
                                                    {0, 172'800, 3, "48H:00M:00S"},
                                                    {100, 604'748, 4, "06D:23H:59M:08S"},
                                                    {101, 9, 4, "full"},
                                                    {0, 9, 5, "00:00:09"},
                                                    {100, 9, 5, "full"},
                                                    {100, 9, 1, ""}}) {
        m_Energy.cv = value;
        m_Energy.tta = seconds;
        EXPECT_EQ(m_Energy.GetTimeToNextAdd(type, "full"), text);
    }
}

TEST_F(Timers, StartANewSeasonOnceEachFriday) {
    WeeklyTimeHandler season;
    // Updated once before listening, so that nothing from the first update is heard.
    season.Update();
    Hear(Event::RESET_ENDLESS_MODE, 's');
    Engine::Get<Clock>().SetUtcNow(DateTime(2026, 3, 5, 23, 59, 59));
    season.Update();
    EXPECT_EQ(m_Heard, "");

    // Goes from Thursday's last second to one second into Friday, which leaves seven days less a
    // second. The second Update must not fire again.
    Engine::Get<Clock>().Advance(2);
    season.Update();
    season.Update();
    EXPECT_EQ(m_Heard, "s");
    EXPECT_EQ(season.GetTimeToTheEnd(), "06D:23H:59M:59S");
}

TEST_F(Timers, CountDownOnTheDeviceClock) {
    TimeCountdown countdown;
    countdown.Start(100);
    Engine::Get<Clock>().Advance(25);
    EXPECT_EQ(countdown.GetProgress(), 0.75f);
    EXPECT_EQ(countdown.GetRemainingTime(), "01:15");
    // 105 seconds after the start the countdown has been over for 5, so a next round after 5
    // seconds is ready and one after 6 is not.
    Engine::Get<Clock>().Advance(80);
    EXPECT_TRUE(countdown.IsExpired() && countdown.IsReadyNextRound(5) && !countdown.IsReadyNextRound(6));
    EXPECT_EQ(countdown.GetRemainingTime(), "");
}

TEST_F(Timers, AnEventCountsItsTimeLeftOnTheTrustedClockPastItsEnd) {
    BaseEvent event;
    event.Setup(7, DateTimeManager::Now().AddSeconds(3725.5));
    struct Case {
        double deviceAhead, trustedAhead, left;
        const char* shown;
    };
    // Each row moves the clocks on from the one before.
    for (const auto [deviceAhead, trustedAhead, left, shown] : {
             // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds, shown as hours and minutes.
             // The device's 9000 seconds in the next row change nothing.
             Case{0, 0, 3725.5, "01:02"},
             {9000, 0, 3725.5, "01:02"},
             {0, 3665.5, 60, "00:01"},
             {0, 120, -60, nullptr},
         }) {
        Engine::Get<Clock>().Advance(deviceAhead);
        Skip(trustedAhead);
        event.Update();
        EXPECT_NEAR(event.currentEventTime, left, 1e-3);
        // What a passed event shows is not settled.
        if (shown) EXPECT_EQ(event.GetEventRemainingTime(), shown) << left << " s left";
    }
    EXPECT_EQ(event.id, 7);
}

TEST_F(Timers, RunOnAClockThatNeitherDriftsNorFollowsTheDevice) {
    const DateTime start = DateTimeManager::Now();
    Engine::Get<Clock>().Advance(9000);
    Run(600);
    Time::SetScale(0);
    Run(5);
    // Neither the device's jump nor the 5 seconds at scale 0 count, and 600 seconds of frames add
    // up to within a millisecond.
    EXPECT_NEAR(DateTimeManager::Now() - start, 600, 0.001);

    // On return from a pause, trusted time falls back to the device's clock and no longer counts
    // as taken from the network.
    m_Engine.NotifyPause(false);
    EXPECT_EQ(DateTimeManager::Now(), DateTime::Now());
    EXPECT_FALSE(DateTimeManager::Instance()->IsConnectedTimeToNetwork);
}

}  // namespace
}  // namespace qv

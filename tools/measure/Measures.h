#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace qv {

class Harness;

/// What every measurement may be given on its command line.
struct MeasureOptions {
    /// A saved profile to start with, such as tests/fixtures/profiles/veteran.json.
    std::optional<std::string> profile;
    /// Virtual minutes of play, where a measurement plays.
    double minutes = 0;
    /// Scene changes, where a measurement makes them.
    int changes = 0;
};

/// Seconds from the process's start to a title screen that takes a tap, the frames drawn and paced as the game does.
int MeasureLaunch(const MeasureOptions& options);
/// The longest undrawn step while every screen is first opened, rooms of every world are first built, and a profile of
/// 2,000 pieces is saved.
int MeasureSteps(const MeasureOptions& options);
/// How many times faster than real time ordinary play runs without drawing.
int MeasurePace(const MeasureOptions& options);
/// The memory in use over endless play and over scene changes, drawn now and then.
int MeasureMemory(const MeasureOptions& options);

/// The process's resident memory, in MiB.
double ResidentMebibytes();
/// What the process has spent on all its threads.
double ProcessorSeconds();

/// Times whatever it spans on the steady clock.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - m_Start).count(); }
    void Restart() { m_Start = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start = Clock::now();
};

/// What the calling thread has spent, in seconds: unlike the wall clock, untouched by other work on the machine.
double ThreadSeconds();

/// Keeps the hero at full health, so that a long run is never cut short by a defeat.
void KeepTheHeroAlive(Harness& game);

}  // namespace qv

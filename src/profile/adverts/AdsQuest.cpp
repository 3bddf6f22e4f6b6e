/*
 * Counts watched videos in `c` towards the goal `g`, and claims in `m` against the limit `l`.
 * Consume and Collect are separate steps: one spends the timer, the other counts the video, and
 * neither calls the other.
 */
#include "profile/adverts/AdsQuest.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "profile/Bookkeeping.h"

namespace qv {
namespace {

std::string TimerKey(int questID) {
    return fmt::format("a{}", questID);
}

}  // namespace

void AdsQuest::Describe(Fields& fields) {
    fields("i", i);
    fields("c", c);
    fields("g", g);
    fields("m", m);
    fields("l", l);
    fields("t", t);
}

void AdsQuest::Init(int id, int goal, int cooldownTime, int limit) {
    i = id;
    g = goal;
    c = 0;
    l = limit;
    t = MiniTimeRefill(cooldownTime, 1, TimerKey(id));
}

void AdsQuest::Load() {
    // The key in a save could name any entry of the store, even the profile's own.
    t.Setup(t.ta, TimerKey(i));
    t.Load();
}

void AdsQuest::SetReadyTriggerName(const std::string& eventName) {
    t.SetTriggerName(eventName);
}

void AdsQuest::SetAdsCooldownTime(int seconds) {
    t.SetupRefillTime(seconds, false);
}

bool AdsQuest::IsWaiting() const {
    return t.GetCurrentValue() <= 0;
}

std::string AdsQuest::GetRemainingTime() const {
    return t.GetTimeToNextAdd(5, "");
}

void AdsQuest::Consume() {
    t.Consume(1);
}

void AdsQuest::Collect() {
    Increase(c);
}

float AdsQuest::GetProgress() const {
    // Collect doesn't stop at the goal, so this can pass 1: 4 of 3 gives about 1.33.
    return static_cast<float>(c) / static_cast<float>(g);
}

std::string AdsQuest::GetProgressString() const {
    return fmt::format("{}/{}", c, g);
}

void AdsQuest::Claim() {
    // Videos beyond the goal are lost, not carried over: 4 of 3 also falls to 0.
    c = 0;
    Increase(m);
}

std::string AdsQuest::GetLimitProgress() const {
    return fmt::format("{}/{}", m, l);
}

}  // namespace qv

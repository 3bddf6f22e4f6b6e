#include "core/time/RefillCounter.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/time/ClockParts.h"
#include "core/time/DateTimeManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"

namespace qv {
namespace {

enum CountdownType { MINUTES = 2, HOURS = 3, DAYS = 4, PLAIN_HOURS = 5 };

}  // namespace

RefillCounter::RefillCounter(int value) : cv(value), ltc(DateTimeManager::Now()) {}

void RefillCounter::Load() {
    const int stored = Engine::Get<Store>().GetInt(kv, DefaultValue());
    // Nothing is counted below nothing, so such a value was damaged or tampered with.
    if (stored < 0) Log::Error("The stored \"{}\" cannot be right and is mended: {} became 0", kv, stored);
    cv = std::max(stored, 0);
    PreloadData();
}

void RefillCounter::PreloadData() {
    CreditElapsedPeriods(Occasion::LOADING);
}

void RefillCounter::Update() {
    if (!IsMaxValue() && CreditElapsedPeriods(Occasion::PLAYING)) tta = 0;
}

bool RefillCounter::CreditElapsedPeriods(Occasion occasion) {
    const DateTime now = DateTimeManager::Now();
    // A clock put back after running ahead leaves the period starting in the future. Waiting for the clock to catch up
    // could stop the counter for years, so the period starts again now.
    ltc = std::min(ltc, now);
    // Listeners may consume or reset this very counter, so the value is read afresh each turn.
    for (double elapsed = now - ltc; !IsMaxValue(); elapsed -= ta) {
        if (elapsed < ta) {
            tta = ToInt(ta - elapsed);
            return false;
        }
        ++cv;
        OnRefilled(occasion);
        if (const RefillCallback callback = m_RefillCallback) callback();
    }
    return true;
}

void RefillCounter::Save() const {
    SaveValue();
    Engine::Get<Store>().SetString(kt, ltc.ToString());
}

void RefillCounter::SaveValue() const {
    Engine::Get<Store>().SetInt(kv, cv);
}

void RefillCounter::Reset() {
    cv = DefaultValue();
    ltc = DateTime::Parse(DateTimeManager::Now().ToString()).value();
    Save();
}

void RefillCounter::UpdateLastTimeChanged() {
    ltc = DateTimeManager::Now();
}

bool RefillCounter::Add(int amount, bool isCapMax) {
    cv += amount;
    if (isCapMax) cv = std::min(cv, GetMaxValue());
    SaveValue();
    OnAdded();
    return true;
}

void RefillCounter::AddToMax() {
    cv = std::max(cv, GetMaxValue());
    SaveValue();
}

void RefillCounter::Consume(int amount) {
    if (cv < amount) return;
    // No period runs while the counter is full, so `ltc` is stale then.
    if (IsMaxValue()) UpdateLastTimeChanged();
    cv -= amount;
    OnConsumed();
    Save();
}

std::string RefillCounter::GetCurrentValueProgress() const {
    return fmt::format("{}/{}", cv, GetMaxValue());
}

std::string RefillCounter::GetTimeToNextAdd(int type, const std::string& whenFull) const {
    const ClockParts left(tta);
    switch (type) {
        case MINUTES: return IsMaxValue() ? whenFull : fmt::format("{:02}M:{:02}S", left.totalMinutes, left.seconds);
        case HOURS:
            return IsMaxValue() ? whenFull
                                : fmt::format("{:02}H:{:02}M:{:02}S", left.totalHours, left.minutes, left.seconds);
        case DAYS: return cv > GetMaxValue() ? whenFull : left.DaysText();
        case PLAIN_HOURS: return IsMaxValue() ? whenFull : left.HoursText();
        default: return "";
    }
}

double RefillCounter::GetTimeToFullfill() const {
    if (IsMaxValue()) return 0;
    return tta + static_cast<double>(ta) * (GetMaxValue() - cv - 1);
}

}  // namespace qv

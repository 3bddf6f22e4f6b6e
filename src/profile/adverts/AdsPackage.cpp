/*
 * Walks a ladder of rewards by one index, `ci`, with a one-unit timer, `r`, between the steps.
 * BoughtPackage moves both, and the timer must be back above 0 before the next step counts as
 * ready.
 */
#include "profile/adverts/AdsPackage.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "profile/Bookkeeping.h"

namespace qv {
namespace {

constexpr int RELOAD_SECONDS = 480;

}  // namespace

void AdsPackage::Describe(Fields& fields) {
    fields("sps", sps);
    fields("ci", ci);
    fields("r", r);
}

void AdsPackage::Init(int /*resetTime*/, const std::string& key, std::vector<AdsSalePackage> steps) {
    sps = std::move(steps);
    ci = 0;
    r = TimeRefillUnit(RELOAD_SECONDS, 1, 1, key, "", "");
    // The stored value wins at the next load, and may still hold the last ladder's wait.
    r.Save();
}

void AdsPackage::Load(const std::string& key) {
    r.Setup(RELOAD_SECONDS, 1, 1, key, "", "");
    r.Load();
    // Whatever was saved, each step is paid for with a video and costs nothing.
    for (AdsSalePackage& step : sps) {
        step.cy = Currency::ADS;
        step.p = 0;
    }
}

AdsSalePackage AdsPackage::GetCurrentAdsSalePackage() const {
    if (sps.empty()) return {};
    // After three of three steps `ci` is 3, one past the end, where at() would throw.
    return IsBoughtAllPackage() ? sps.back() : sps.at(ci);
}

void AdsPackage::BoughtPackage() {
    Increase(ci);
    r.Consume(1);
}

bool AdsPackage::IsBoughtAllPackage() const {
    return ci >= std::ssize(sps);
}

bool AdsPackage::IsWaitingTime() const {
    // A finished ladder never waits.
    return !IsBoughtAllPackage() && r.GetCurrentValue() <= 0;
}

std::string AdsPackage::GetCurrentReloadTime() const {
    return r.GetTimeToNextAdd(2, "");
}

std::string AdsPackage::GetLimitedProgress() const {
    return fmt::format("{}/{}", ci, sps.size());
}

}  // namespace qv

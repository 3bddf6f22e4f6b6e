#pragma once

#include <string>
#include <vector>

#include "core/time/TimeRefillUnit.h"
#include "data/shop/AdsSalePackage.h"

namespace qv {

/// A day's ladder of rewards, taken one step a video with a wait between the steps.
class AdsPackage {
public:
    void Describe(Fields& fields);

    /// Every ladder waits equally long between its steps, whatever `resetTime` says.
    void Init(int resetTime, const std::string& key, std::vector<AdsSalePackage> steps);
    /// Catches up with the time since the ladder was saved; its wait is stored under `key` from now on.
    void Load(const std::string& key);
    void Update() { r.Update(); }

    const std::string& GetPackageName() const { return m_AdsPackageName; }
    void SetPackageName(std::string name) { m_AdsPackageName = std::move(name); }
    void AddPackage(AdsSalePackage step) { sps.push_back(std::move(step)); }
    void SetPackage(std::vector<AdsSalePackage> steps) { sps = std::move(steps); }
    std::vector<AdsSalePackage> GetAdsSalePackages() const { return sps; }

    /// The last step once all are taken.
    AdsSalePackage GetCurrentAdsSalePackage() const;
    void BoughtPackage();
    int GetTotalBoughtPackage() const { return ci; }
    bool IsBoughtAllPackage() const;
    bool IsWaitingTime() const;
    bool IsReadyToWatch() const { return !IsBoughtAllPackage() && !IsWaitingTime(); }
    std::string GetCurrentReloadTime() const;
    std::string GetLimitedProgress() const;

    std::vector<AdsSalePackage> sps;
    int ci = 0;        ///< Steps taken today.
    TimeRefillUnit r;  ///< The wait between steps.

private:
    std::string m_AdsPackageName;
};

}  // namespace qv

#pragma once

#include <string>

#include "core/time/RefillCounter.h"

namespace qv {

class Fields;

/// A refill counter that is either ready (1) or not (0).
class MiniTimeRefill final : public RefillCounter {
public:
    MiniTimeRefill() : RefillCounter(maxValue) {}
    MiniTimeRefill(int refillTime, int defaultValue, const std::string& key);

    void Describe(Fields& fields);
    void Setup(int refillTime, const std::string& key);
    /// The event fired by `Add`, and by a refill during play.
    void SetTriggerName(std::string name) { triggerName = std::move(name); }
    void SetupRefillTime(int refillTime, bool isSave);
    /// Starts the period now, leaving the value.
    void ResetTime();
    int GetMaxValue() const override { return maxValue; }

private:
    static constexpr int maxValue = 1;

    int DefaultValue() const override { return maxValue; }
    void OnRefilled(Occasion occasion) override;
    void OnAdded() override;

    std::string triggerName;
};

}  // namespace qv

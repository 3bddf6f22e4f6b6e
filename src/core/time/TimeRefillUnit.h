#pragma once

#include <string>

#include "core/events/Events.h"
#include "core/time/RefillCounter.h"

namespace qv {

class Fields;

/// A refill counter with a maximum of its own, such as energy.
class TimeRefillUnit final : public RefillCounter {
public:
    static constexpr int DEFAULT_VALUE = 10;

    /// The maximum.
    int mv = 1;
    /// The value at the start and after a reset.
    int dv = DEFAULT_VALUE;
    /// Fired at every refill, addition and use.
    std::string etn;
    /// Fired when `Add` reaches the maximum.
    std::string fetn = Event::UPDATE_LIFE;

    TimeRefillUnit() : RefillCounter(DEFAULT_VALUE) {}
    TimeRefillUnit(int refillTime, int maxValue, int defaultValue, const std::string& key,
                   const std::string& eventTriggerName, const std::string& fullfillEventTriggerName);

    void Describe(Fields& fields);
    /// Sets the constants again, leaving the value and the running period.
    void Setup(int refillTime, int maxValue, int defaultValue, const std::string& key,
               const std::string& eventTriggerName, const std::string& fullfillEventTriggerName);
    void SetMaxValue(int amount) { mv = amount; }
    void SetupRefillTime(int refillTime);
    /// Back to the default value, with a whole period to run.
    void ResetTime();
    int GetMaxValue() const override { return mv; }

private:
    int DefaultValue() const override { return dv; }
    void OnRefilled(Occasion occasion) override;
    void OnAdded() override;
    void OnConsumed() override;
};

}  // namespace qv

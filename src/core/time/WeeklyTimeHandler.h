#pragma once

#include <string>

namespace qv {

class Fields;

/// Watches for the next endless season, which begins on Friday at 00:00 of the device's universal time.
class WeeklyTimeHandler {
public:
    /// The week of the year last seen.
    int woy = 0;

    void Describe(Fields& fields);
    void Update();
    void UpdateRemainTime();
    /// Fires "ResetEndlessMode" when the week has changed.
    void UpdateWeekOfYear();
    /// "03D:07H:05M:09S"
    std::string GetTimeToTheEnd() const;

private:
    int remain = 0;
};

}  // namespace qv

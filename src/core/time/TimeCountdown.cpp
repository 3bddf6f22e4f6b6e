/*
 * Keeps only the two end times of a span and compares them with a fresh clock reading at each
 * query, so nothing has to be ticked.
 */
#include "core/time/TimeCountdown.h"

#include "core/utility/Utilss.h"

namespace qv {

void TimeCountdown::Start(int seconds) {
    st = DateTime::Now();
    et = st.AddSeconds(seconds);
}

bool TimeCountdown::IsExpired() const {
    return DateTime::Now() > et;
}

bool TimeCountdown::IsReadyNextRound(int seconds) const {
    return DateTime::Now() - et >= seconds;
}

float TimeCountdown::GetProgress() const {
    // A span of 60 seconds begun 15 seconds ago gives 45 / 60 = 0.75.
    return static_cast<float>((et - DateTime::Now()) / (et - st));
}

std::string TimeCountdown::GetRemainingTime() const {
    const double remaining = et - DateTime::Now();
    return remaining >= 0 ? Utilss::GetTimeStringFromSecond3(remaining) : "";
}

}  // namespace qv

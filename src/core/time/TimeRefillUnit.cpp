/*
 * Gives the refill counter its own maximum, default and events. The base class decides when a unit
 * is due and calls the hooks here, which move the period on, save and fire the events.
 */
#include "core/time/TimeRefillUnit.h"

#include "core/events/EventManager.h"
#include "engine/scene/Fields.h"

namespace qv {

TimeRefillUnit::TimeRefillUnit(int refillTime, int maxValue, int defaultValue, const std::string& key,
                               const std::string& eventTriggerName, const std::string& fullfillEventTriggerName)
    : RefillCounter(defaultValue) {
    Setup(refillTime, maxValue, defaultValue, key, eventTriggerName, fullfillEventTriggerName);
}

void TimeRefillUnit::Describe(Fields& fields) {
    fields("ta", ta);
    fields("mv", mv);
    fields("cv", cv);
    fields("dv", dv);
    fields("ltc", ltc);
    fields("tta", tta);
    fields("kv", kv);
    fields("kt", kt);
    fields("etn", etn);
    fields("fetn", fetn);
}

void TimeRefillUnit::Setup(int refillTime, int maxValue, int defaultValue, const std::string& key,
                           const std::string& eventTriggerName, const std::string& fullfillEventTriggerName) {
    ta = refillTime;
    mv = maxValue;
    dv = defaultValue;
    kv = key;
    kt = "LastTimeAdd" + key;
    etn = eventTriggerName;
    fetn = fullfillEventTriggerName;
}

void TimeRefillUnit::SetupRefillTime(int refillTime) {
    ta = refillTime;
    Save();
}

void TimeRefillUnit::ResetTime() {
    cv = dv;
    tta = ta;
    UpdateLastTimeChanged();
    Save();
}

void TimeRefillUnit::OnRefilled(Occasion occasion) {
    // Adding one period, instead of taking the present time, keeps what has run of the next: with
    // `ta` at 1200 and 1500 seconds gone, 300 still count.
    ltc = ltc.AddSeconds(ta);
    if (occasion == Occasion::LOADING) Save();
    EventManager::TriggerEvent(etn);
    // While playing, the save follows the event and so includes what listeners changed; while
    // loading, it comes before.
    if (occasion == Occasion::PLAYING) Save();
}

void TimeRefillUnit::OnAdded() {
    // This also holds for an addition made when already full.
    if (IsMaxValue()) EventManager::TriggerEvent(fetn);
    EventManager::TriggerEvent(etn);
}

void TimeRefillUnit::OnConsumed() {
    EventManager::TriggerEvent(etn);
}

}  // namespace qv

/*
 * Supplies the refill counter's settings, storage keys and reactions; a default-constructed object
 * needs Setup to give it a period and keys.
 */
#include "core/time/MiniTimeRefill.h"

#include "core/events/EventManager.h"
#include "engine/scene/Fields.h"

namespace qv {

MiniTimeRefill::MiniTimeRefill(int refillTime, int defaultValue, const std::string& key) : RefillCounter(defaultValue) {
    Setup(refillTime, key);
}

void MiniTimeRefill::Describe(Fields& fields) {
    fields("ta", ta);
    fields("cv", cv);
    fields("ltc", ltc);
    fields("tta", tta);
    fields("kt", kt);
    fields("kv", kv);
}

void MiniTimeRefill::Setup(int refillTime, const std::string& key) {
    ta = refillTime;
    kv = key;
    // The prefix keeps the two keys apart: "Chest" gives "LTAChest" beside "Chest".
    kt = "LTA" + key;
}

void MiniTimeRefill::SetupRefillTime(int refillTime, bool isSave) {
    ta = refillTime;
    if (isSave) Save();
}

void MiniTimeRefill::ResetTime() {
    UpdateLastTimeChanged();
    Save();
}

// Listeners run before ltc moves and before the save. Moving ltc by one period, not to the
// present, keeps surplus time: with a period of 60, a refill 70 seconds after ltc leaves 10
// already counted.
void MiniTimeRefill::OnRefilled(Occasion occasion) {
    if (occasion == Occasion::PLAYING) EventManager::TriggerEvent(triggerName);
    ltc = ltc.AddSeconds(ta);
    Save();
}

void MiniTimeRefill::OnAdded() {
    EventManager::TriggerEvent(triggerName);
}

}  // namespace qv

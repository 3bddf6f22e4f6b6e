/*
 * Builds telegrams and compares them by due time and by the entities involved.
 */
#include "core/states/Telegram.h"

#include <cmath>

namespace qv {

// The sender becomes 0 here, not the -1 of a default telegram.
Telegram::Telegram(float time, int receiver, MessageTypes msg, std::any extraObject, glm::vec3 extraVector)
    : Telegram(time, 0, receiver, msg, std::move(extraObject), extraVector) {}

Telegram::Telegram(float time, int sender, int receiver, MessageTypes msg, std::any extraObject, glm::vec3 extraVector)
    : Sender(sender),
      Receiver(receiver),
      Msg(msg),
      DispatchTime(time),
      ExtraObject(std::move(extraObject)),
      ExtraVector(extraVector) {}

// Times must differ by less than 0.25: 1.0 and 1.2 match, 1.0 and 1.25 do not. Matches do not
// chain, since 1.0 and 1.4 both match 1.2 but not each other.
bool Telegram::equals(const Telegram& other) const {
    return std::abs(DispatchTime - other.DispatchTime) < SmallestDelay && Sender == other.Sender &&
           Receiver == other.Receiver && Msg == other.Msg;
}

int Telegram::compareTo(const Telegram& other) const {
    if (this == &other) return 0;
    return DispatchTime < other.DispatchTime ? -1 : 1;
}

// The first test also covers two null pointers.
int TelegramComparer::Compare(const Telegram* first, const Telegram* second) {
    if (first == second) return 0;
    if (!first) return -1;
    return second ? first->compareTo(*second) : 1;
}

}  // namespace qv

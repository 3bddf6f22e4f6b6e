/*
 * Passes telegrams to the HandleMessage of their receivers, either straight away or from a queue
 * that OnUpdate empties as game time passes. A delayed telegram keeps only the receiver's
 * identifier, so the entity is looked up again on delivery.
 */
#include "core/states/MessageDispatcher.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "match/entities/IngameEntityManager.h"
#include "match/entities/IngameObject.h"

namespace qv {

REGISTER_COMPONENT(MessageDispatcher);

void MessageDispatcher::OnCreate() {
    TakeOverInstance(Lifetime::SCENE);
}

void MessageDispatcher::OnUpdate() {
    const auto now = static_cast<float>(Time::Now());
    // Looking at the front alone is enough because the queue is sorted by due time. A telegram due
    // exactly now waits for a later update.
    while (!PriorityQ.empty() && now > PriorityQ.front().DispatchTime) {
        // Taken out first, since the receiver may send telegrams of its own.
        const Telegram telegram = std::move(PriorityQ.front());
        PriorityQ.pop_front();
        if (const auto receiver = IngameEntityManager::Instance()->GetEntityFromID(telegram.Receiver))
            Discharge(*receiver, telegram);
    }
}

void MessageDispatcher::DispatchMessage(float delay, int sender, int receiver, MessageTypes msg, std::any extraObject,
                                        Vec3 extraVector) {
    const Ref<IngameObject> entity = IngameEntityManager::Instance()->GetEntityFromID(receiver);
    if (!entity) return;
    Telegram telegram(0, sender, receiver, msg, std::move(extraObject), extraVector);
    // A negative delay also counts as immediate; such a telegram keeps a DispatchTime of 0.
    if (delay <= SEND_MSG_IMMEDIATELY) {
        Discharge(*entity, telegram);
        return;
    }
    telegram.DispatchTime = static_cast<float>(Time::Now()) + delay;
    // The upper bound lies behind telegrams with the same due time, so those are delivered in the
    // order they were sent.
    const auto place = std::ranges::upper_bound(PriorityQ, telegram.DispatchTime, {}, &Telegram::DispatchTime);
    PriorityQ.insert(place, std::move(telegram));
}

void MessageDispatcher::DispatchMessage(IngameType receiverType, MessageTypes msg, std::any extraObject,
                                        Vec3 extraVector) {
    // Without a sender argument the telegram's Sender is 0, and all receivers are handed this same
    // object.
    const Telegram telegram(0, static_cast<int>(receiverType), msg, std::move(extraObject), extraVector);
    for (const auto& receiver : IngameEntityManager::Instance()->GetAllEnemyByType(receiverType)) {
        if (receiver) Discharge(*receiver, telegram);
    }
}

void MessageDispatcher::Discharge(IngameObject& receiver, const Telegram& telegram) {
    receiver.HandleMessage(telegram);
}

}  // namespace qv

#pragma once

#include <any>
#include <deque>

#include "core/managers/SingleInstance.h"
#include "core/states/Telegram.h"

namespace qv {

class IngameObject;
enum class IngameType;

/// Delivers telegrams to a match's entities, at once or later. It ends with its scene, and so do the telegrams it
/// holds.
class MessageDispatcher final : public Component, public SingleInstance<MessageDispatcher> {
public:
    static constexpr float SEND_MSG_IMMEDIATELY = 0;
    static inline const std::any NO_ADDITIONAL_INFO;

    static Ref<MessageDispatcher> Instance() { return InstanceOrCreate("MessageDispatcher"); }

    void OnCreate() override;
    void OnUpdate() override;

    /// A telegram to an entity that is not registered, now or when it falls due, is dropped.
    void DispatchMessage(float delay, int sender, int receiver, MessageTypes msg, std::any extraObject,
                         Vec3 extraVector);
    /// To every entity of a kind, at once.
    void DispatchMessage(IngameType receiverType, MessageTypes msg, std::any extraObject, Vec3 extraVector);
    static void Discharge(IngameObject& receiver, const Telegram& telegram);

private:
    /// The earliest first.
    std::deque<Telegram> PriorityQ;
};

}  // namespace qv

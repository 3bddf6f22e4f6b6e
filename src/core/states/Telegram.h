#pragma once

#include <glm/vec3.hpp>

#include <any>

namespace qv {

enum class MessageTypes {
    Msg_None = 0,
    Msg_Follow = 1,
    Msg_Chase = 2,
    Msg_MoveToTarget = 3,
    Msg_MoveOut = 4,
    Msg_MoveIn = 5,
    Msg_ActiveAppearTinyEffect = 6,
    Msg_Dead = 7,
    Msg_BossMoveOut = 8,
    Msg_Idle = 9,
    Msg_Picking = 10,
};

/// A small message from one entity of a match to another.
struct Telegram {
    static constexpr float SmallestDelay = 0.25f;

    int Sender = -1;
    /// An entity's identifier; in a broadcast, the receivers' kind.
    int Receiver = -1;
    MessageTypes Msg = MessageTypes::Msg_None;
    /// The game time at which a delayed telegram falls due.
    float DispatchTime = -1;
    std::any ExtraObject;
    glm::vec3 ExtraVector{0};

    Telegram() = default;
    Telegram(float time, int receiver, MessageTypes msg, std::any extraObject, glm::vec3 extraVector);
    Telegram(float time, int sender, int receiver, MessageTypes msg, std::any extraObject, glm::vec3 extraVector);

    /// The same message between the same entities at nearly the same time, whatever the payloads.
    bool equals(const Telegram& other) const;
    /// -1 when due before the other, 0 for this very telegram, else 1.
    int compareTo(const Telegram& other) const;
};

/// Orders telegrams by their due time, with absent ones first.
struct TelegramComparer {
    static int Compare(const Telegram* first, const Telegram* second);
};

}  // namespace qv

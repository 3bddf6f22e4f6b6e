/*
 * Checks the order in which a state machine runs its states, and the delivery of telegrams to
 * registered entities. Guard writes a word for each call that a state forwards to it, so one
 * string holds the whole sequence. Receivers note the senders of their telegrams and, if given a
 * shared list, their own ids. Delayed telegrams arrive as the engine runs, and the receiver must
 * still be registered then.
 */
#include "CoreTest.h"
#include "core/states/MessageDispatcher.h"
#include "core/states/StateMachine.h"
#include "match/entities/IngameEntityManager.h"
#include "match/entities/IngameObject.h"

namespace qv {
namespace {

struct Guard {
    StateMachine<Guard> machine{*this};
    std::string story;

    void SitDown() { story += "sit "; }
    void Rest() { story += "rest "; }
    void StandUp() { story += "stand "; }
    void Walk() { story += "walk "; }
    void Watch();
};

using Resting = ForwardingState<Guard, &Guard::SitDown, &Guard::Rest, &Guard::StandUp>;
using Walking = ForwardingState<Guard, nullptr, &Guard::Walk>;
using Watching = ForwardingState<Guard, nullptr, &Guard::Watch>;

// Handles Msg_Follow alone, so the answer of HandleMessage shows whether the control state was
// asked.
struct Commanded final : SharedState<Commanded, Guard> {
    void Execute(Guard& guard) const override { guard.story += "obey "; }
    bool OnMessage(Guard&, const Telegram& telegram) const override { return telegram.Msg == MessageTypes::Msg_Follow; }
};

// Defined down here because it names Walking, which in turn needs the complete Guard.
void Guard::Watch() {
    story += "watch ";
    machine.ChangeState(Walking::Instance());
}

TEST(StateMachine, RunsGlobalCurrentAndControlStatesInTurn) {
    Guard guard;
    // SetCurrentState does not enter the state: the story begins with "rest", not "sit".
    guard.machine.SetCurrentState(Resting::Instance());
    guard.machine.Update();
    guard.machine.SetGlobalState(Watching::Instance());
    guard.machine.SetControlState(Commanded::Instance());
    // The global state runs first and changes Resting for Walking, which adds "watch stand". The
    // new current state then runs in the same update, "walk", and the control state comes last,
    // "obey".
    guard.machine.Update();
    guard.machine.RevertToPreviousState();
    // Changing to the state that is already current still leaves and enters it, which gives the
    // final "stand sit".
    guard.machine.ChangeState(Resting::Instance());
    EXPECT_EQ(guard.story, "rest watch stand walk obey sit stand sit ");

    Telegram telegram;
    EXPECT_FALSE(guard.machine.HandleMessage(telegram));
    telegram.Msg = MessageTypes::Msg_Follow;
    EXPECT_TRUE(guard.machine.HandleMessage(telegram));
}

struct Receiver final : IngameObject {
    std::vector<int> senders;
    // Shared by several receivers to record the order among them; null when a test has just one.
    std::vector<int>* arrivals = nullptr;

    bool HandleMessage(const Telegram& telegram) override {
        senders.push_back(telegram.Sender);
        if (arrivals) arrivals->push_back(ID());
        return true;
    }
};

using Telegrams = CoreTest;

TEST_F(Telegrams, ArriveInOrderOfTheirDelayWhileTheReceiverIsRegistered) {
    const auto receiver = Add<Receiver>();
    IngameEntityManager::Instance()->RegisterEntity(receiver);
    for (const int delay : {3, 1, 2, 0}) {
        // The delay doubles as the sender's id, so `senders` reads as a list of delays. Delay 0
        // arrives within the call, before any step.
        MessageDispatcher::Instance()->DispatchMessage(static_cast<float>(delay), delay, receiver->ID(),
                                                       MessageTypes::Msg_Idle, {}, {});
    }
    EXPECT_EQ(receiver->senders, std::vector{0});
    Run(2.5f);
    // After 2.5 seconds the telegram with delay 3 is still waiting. It falls due during the next
    // second, but its receiver is no longer registered, so it is dropped.
    IngameEntityManager::Instance()->ClearMap();
    Run(1);
    EXPECT_EQ(receiver->senders, (std::vector{0, 1, 2}));
}

TEST_F(Telegrams, ReachEveryEntityOfAKindInTheOrderOfRegistration) {
    std::vector<int> arrivals;
    std::vector<int> enemies;
    for (const IngameType type : {IngameType::ENEMY, IngameType::BULLET, IngameType::ENEMY, IngameType::ENEMY}) {
        const auto receiver = Add<Receiver>();
        // The kind is set before registration, and the bullet between the enemies must not turn up
        // in `arrivals`.
        receiver->m_IngameType = type;
        receiver->arrivals = &arrivals;
        receiver->RegisterInScene();
        if (type == IngameType::ENEMY) enemies.push_back(receiver->ID());
    }
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Dead, {}, {});
    EXPECT_EQ(arrivals, enemies);
}

}  // namespace
}  // namespace qv

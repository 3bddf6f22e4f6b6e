/*
 * Checks the event bus, the look-up of single instances and the observer list by what their
 * listeners record. Counters show how often a listener ran, and the letters in `m_Heard` also show
 * in what order. CoreTest supplies the bus, while the Subject test does without the engine.
 * Deferred events are not heard until a Step runs them.
 */
#include "CoreTest.h"
#include "core/events/Subject.h"
#include "core/managers/ItemManager.h"
#include "core/managers/Managers.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

struct Listener final : Component {
    int gold = 0;
    int gems = 0;

    void OnGold() { ++gold; }
    void OnGems() { ++gems; }
};

using EventBus = CoreTest;

TEST_F(EventBus, StopsOneMethodOfOneOwner) {
    const auto first = Add<Listener>();
    const auto second = Add<Listener>();
    for (const auto& listener : {first, first, second})
        EventManager::StartListening("Paid", listener.Get(), &Listener::OnGold);
    EventManager::StartListening("Paid", first.Get(), &Listener::OnGems);

    EventManager::TriggerEvent("Paid");
    // One stop removes both OnGold registrations of `first`, whose count stays at 2, while its
    // OnGems and the other owner go on from 1 to 2.
    EventManager::StopListening("Paid", first.Get(), &Listener::OnGold);
    EventManager::TriggerEvent("Paid");

    EXPECT_EQ(first->gold, 2);
    EXPECT_EQ(first->gems, 2);
    EXPECT_EQ(second->gold, 2);
}

TEST_F(EventBus, DeliversToTheListAsItStoodLessTheDead) {
    const auto doomed = Add<Listener>();
    EventManager::StartListening("Go", &m_Owner, [&] {
        // This takes off both the running listener and 'o', yet 'o' is still heard, since the
        // firing keeps to the list it began with. 'n' waits for the second firing for the same
        // reason; 'x' is skipped because its owner is dead by then.
        EventManager::StopListening("Go", &m_Owner);
        Hear("Go", 'n');
        doomed->Self().DestroyNow();
    });
    EventManager::StartListening("Go", doomed, [this] { m_Heard += 'x'; });
    Hear("Go", 'o');

    EventManager::TriggerEvent("Go");
    EXPECT_EQ(m_Heard, "o");
    EventManager::TriggerEvent("Go");
    EXPECT_EQ(m_Heard, "on");
}

// The exception does not reach the caller of TriggerEvent: it is logged as one fault, and the
// listeners further down the list are skipped.
TEST_F(EventBus, EndsAFiringAtAFailure) {
    ExpectedFaults faults;
    EventManager::StartListening("Go", &m_Owner, [] { throw std::runtime_error("broken"); });
    Hear("Go", 'a');
    EventManager::TriggerEvent("Go");
    EXPECT_EQ(m_Heard, "");
    EXPECT_EQ(faults.lines.size(), 1u);
}

TEST_F(EventBus, DrainsItsQueueInOneUpdate) {
    ExpectedFaults faults;
    EventManager::AddEventNextFrame({&m_Owner, [this] {
                                         // Queued while the queue is being drained, 'c' still runs
                                         // in the same Step, after 'b'. The throw below ends its
                                         // own entry and not the rest of the queue.
                                         EventManager::AddEventNextFrame({&m_Owner, [this] { m_Heard += 'c'; }});
                                         m_Heard += 'a';
                                         throw std::runtime_error("broken");
                                     }});
    EventManager::AddEventNextFrame({&m_Owner, [this] { m_Heard += 'b'; }});
    EXPECT_EQ(m_Heard, "");
    Step();
    EXPECT_EQ(m_Heard, "abc");
}

using SingleInstances = CoreTest;

TEST_F(SingleInstances, KeepTheFirstRootWithAllBelowIt) {
    const char* root = R"({"Managers": {}, "children": {"Items": {"ItemManager": {}}}})";
    const Ref<Node> first = Make(root);
    // The second root comes back null and its ItemManager goes with it, so the 2 counted below are
    // the first root's and `newest`.
    EXPECT_FALSE(Make(root));
    EXPECT_EQ(ItemManager::Instance()->Self().Parent(), first);

    const auto newest = Add<ItemManager>();
    EXPECT_EQ(ItemManager::Instance(), newest);
    EXPECT_EQ(Node::FindAll<ItemManager>().size(), 2u);
}

TEST_F(SingleInstances, AreFoundBeforeTheyAreMade) {
    // Being local to this test, the type cannot have an instance from elsewhere. Once the placed
    // one is destroyed, Instance() makes another on a node named "[]".
    struct Atlas final : Singleton<Atlas> {};
    const auto placed = Add<Atlas>();
    EXPECT_EQ(Atlas::Instance(), placed);
    placed->Self().DestroyNow();
    EXPECT_EQ(Atlas::Instance()->Self().Name(), "[]");
}

TEST(Subject, LeavesOutObserversAddedDuringAPass) {
    struct Recruiter final : Observer {
        Subject* subject = nullptr;
        int* reports = nullptr;

        void onNotify(MissionTargetID, const std::string&) override {
            ++*reports;
            subject->addObserver(std::make_shared<Recruiter>(*this));
        }
    };
    Subject subject;
    int reports = 0;
    const auto recruiter = std::make_shared<Recruiter>();
    recruiter->subject = &subject;
    recruiter->reports = &reports;
    // Added three times and removed once, the recruiter is still listed twice, hence 2 reports.
    // The copies share the `reports` pointer, so one notified within the same pass would raise the
    // count.
    for (int i = 0; i < 3; ++i) subject.addObserver(recruiter);
    subject.removeObserver(recruiter);

    subject.Notify(MissionTargetID::KILLED_ENEMY, "1");
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace qv

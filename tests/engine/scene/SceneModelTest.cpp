#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Stages.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/SceneGraph.h"
#include "engine/scene/detail/TemplateLibrary.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Engine::Get<Diary>().lines, {});
}

/// Writes each hook to the diary, and misbehaves in the one that its template names.
class Witness final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("hides", hides);
        fields("dies", dies);
        fields("throws", throws);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        if (Engine::IsShuttingDown()) return;
        Engine::Get<Diary>().lines.push_back(Self().Name() + " " + hook);
        if (hook == hides) Self().SetActive(false);
        if (hook == dies) Self().DestroyNow();
        if (hook == throws) Ref<Node>()->Name();
    }

    std::string hides, dies, throws;
};
REGISTER_COMPONENT(Witness);

class Stepper final : public Component {
public:
    void OnFixedUpdate() override { Self().Translate({Time::Delta(), 0, 0}); }
};
REGISTER_COMPONENT(Stepper);

/// Made over as many frames as its template says when a scene change lets it, else at once; writes each share and
/// each hook to the diary. The share that its template names throws.
class Slow final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("shares", shares);
        fields("fails", fails);
    }
    void OnCreate() override { m_Making.Begin(MayTakeFrames(), Make()); }
    bool IsBeingMade() const override { return m_Making.IsGoingOn(); }
    void MakeMore() override { m_Making.Next(); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnAppQuit() override { Note("quit"); }

private:
    void Note(const std::string& what) { Engine::Get<Diary>().lines.push_back(Self().Name() + " " + what); }
    Stages Share(int share) {
        Note("share " + std::to_string(share));
        if (share == fails) throw DataError("a broken share");
        co_return;
    }
    Stages Make() {
        for (int share = 1; share <= shares; ++share) {
            if (share > 1) co_yield Stages::PAUSE;
            try {
                co_await Share(share);
            } catch (const DataError&) {
                Note("caught");
                throw;
            }
        }
    }

    int shares = 1, fails = 0;
    Making m_Making;
};
REGISTER_COMPONENT(Slow);

/// Makes what its template names when it first runs.
class Spawner final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_Kind", m_Kind); }
    void OnFirstFrame() override { m_Kind.Instantiate(GetNode()); }

private:
    Template m_Kind;
};
REGISTER_COMPONENT(Spawner);

/// What became of the Mortals: how often one ran, and how many have been freed.
struct Mortality {
    int updates = 0;
    int freed = 0;
};

class Mortal final : public Component {
public:
    ~Mortal() override { ++Engine::Get<Mortality>().freed; }
    void OnUpdate() override { ++Engine::Get<Mortality>().updates; }
};
REGISTER_COMPONENT(Mortal);

using SceneModel = EngineTest;

TEST_F(SceneModel, HooksRunParentFirstAndAllStartsPrecedeAnyUpdate) {
    const Ref<Node> node = Make(R"({"Witness": {}, "children": {"Kid": {"Witness": {}}}})");
    EXPECT_THAT(TakeDiary(), ElementsAre("Fixture create", "Fixture enable", "Kid create", "Kid enable"));
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("Fixture start", "Kid start", "Fixture update", "Kid update", "Fixture late", "Kid late"));
    node->SetActive(true);
    node->Destroy();
    node->Destroy();
    EXPECT_THAT(TakeDiary(), IsEmpty());
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Fixture update", "Kid update", "Fixture late", "Kid late", "Fixture disable",
                                         "Kid disable", "Fixture destroy", "Kid destroy"));
    EXPECT_FALSE(node);
}

TEST_F(SceneModel, CreationWaitsForTheFirstRealActivation) {
    const Ref<Node> parent = Make(R"({"active": false})");
    Make(R"({"Witness": {}})", parent);
    Step();
    EXPECT_THAT(TakeDiary(), IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("Fixture create", "Fixture enable"));
}

TEST_F(SceneModel, ANodeMayHideOrDestroyItselfWhileItIsCreated) {
    Make(R"({"Witness": {"hides": "create"}})");
    EXPECT_THAT(TakeDiary(), ElementsAre("Fixture create"));
    EXPECT_FALSE(Make(R"({"Witness": {"dies": "create"}, "children": {"Kid": {"Witness": {}}}})"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Fixture create", "Fixture destroy"));
}

TEST_F(SceneModel, AFailureStaysInItsHookAndNamesTheNode) {
    ExpectedFaults faults;
    Make(R"({"children": {"Bad": {"Witness": {"throws": "update"}}, "Good": {"Witness": {}}}})");
    Step();
    EXPECT_THAT(TakeDiary(), testing::Contains("Good update"));
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("Witness on Fixture/Bad: used an empty Ref<Node>")));
}

/// Counts its copies.
struct Counted {
    explicit Counted(int& copies) : copies(&copies) {}
    Counted(const Counted& other) : copies(other.copies) { ++*copies; }
    Counted(Counted&&) = default;
    int* copies;
};

// A report may carry a whole profile's text: a callback hands its value on without copying it.
TEST_F(SceneModel, ACallbackHandsItsValueOnWithoutACopy) {
    Object owner;
    int copies = 0, heard = 0;
    const Callback<Counted> report{&owner, [&heard](Counted) { ++heard; }};
    report(Counted(copies));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(copies, 0);
}

TEST_F(SceneModel, AHandleStaysEmptyWhenItsSlotIsReused) {
    const Ref<Node> old = Node::Create("Old");
    old->Destroy(0.5f);
    Run(0.4f);
    EXPECT_TRUE(old);
    Run(0.1f);
    const Ref<Node> young = Node::Create("Young");
    EXPECT_FALSE(old);
    EXPECT_NE(old, young);
    EXPECT_THROW(old->Name(), std::logic_error);
}

TEST_F(SceneModel, ListenersEndWithTheirOwnerEvenDuringADelivery) {
    const Ref<Node> first = Node::Create("First");
    const Ref<Node> second = Node::Create("Second");
    Signal<> signal;
    int heard = 0;
    signal.Add(first, [&] { second->DestroyNow(); });
    signal.Add(second, [&] { ++heard; });
    signal();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(signal.Count(), 1);
}

TEST_F(SceneModel, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    const Ref<Node> parent =
        Make(R"({"rotation": [0, 90, 0], "scale": 2, "children": {"Kid": {"position": [0, 0, 1]}}})");
    const Ref<Node> kid = parent->Child(0);
    EXPECT_LT(Distance(kid->Position(), {2, 0, 0}), 1e-5f);
    parent->SetPosition({0, 1, 0});
    kid->SetParent(nullptr);
    EXPECT_LT(Distance(kid->Position(), {2, 1, 0}), 1e-5f);
    EXPECT_NEAR(kid->Yaw(), 90, 1e-3f);
    EXPECT_EQ(kid->LocalScale(), Vec3(2));
    EXPECT_LT(Distance(EulerAnglesOf(Euler(20, 250, 40)), {20, 250, 40}), 1e-3f);
}

// Moves skip children that nobody has read since the last one; whatever was read must still follow every later move.
TEST_F(SceneModel, EveryNodeBelowAMovedOneFollowsWhetherOrNotItWasReadBetweenMoves) {
    const Ref<Node> root = Make(R"({"children": {"Kid": {"position": [1, 0, 0], "children": {"Grandkid": {}}}}})");
    const Ref<Node> kid = root->Child(0);
    const Ref<Node> grandkid = kid->Child(0);
    const Ref<Node> stranger = Node::Create("Stranger");
    stranger->SetPosition({0, 0, 5});
    EXPECT_EQ(grandkid->Position(), Vec3(1, 0, 0));
    for (const float x : {2.f, 3.f}) {
        root->SetPosition({x, 0, 0});
        EXPECT_EQ(grandkid->Position(), Vec3(x + 1, 0, 0));
    }
    // Moved twice while unread, then read once between moves.
    root->SetPosition({4, 0, 0});
    root->SetPosition({5, 0, 0});
    EXPECT_EQ(kid->Position(), Vec3(6, 0, 0));
    const uint32_t version = grandkid->TransformVersion();
    root->SetPosition({6, 0, 0});
    EXPECT_EQ(grandkid->Position(), Vec3(7, 0, 0));
    EXPECT_NE(grandkid->TransformVersion(), version);
    // A fresh node put under another, and the new parent moved.
    grandkid->SetParent(stranger);
    EXPECT_EQ(grandkid->Position(), Vec3(7, 0, 0));
    stranger->SetPosition({0, 0, 6});
    EXPECT_EQ(grandkid->Position(), Vec3(7, 0, 1));
    root->SetPosition({0, 0, 0});
    EXPECT_EQ(grandkid->Position(), Vec3(7, 0, 1));
    EXPECT_EQ(kid->Position(), Vec3(1, 0, 0));
}

// The transforms of ended nodes are taken again by new ones, which must not inherit a place, a parent or a blend.
TEST_F(SceneModel, NodesMadeAfterOthersEndedStartAtTheOriginUnderTheirOwnParent) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetPosition({5, 0, 0});
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> old = Node::Create("Old", parent);
        old->SetLocalPosition({1, 2, 3});
        old->SetLocalEulerAngles({0, 90, 0});
        old->SetLocalScale(3);
        EXPECT_EQ(old->Position(), Vec3(6, 2, 3));
        old->DestroyNow();
    }
    Run(FRAME);
    std::vector<Ref<Node>> young;
    for (int i = 0; i < 5; ++i) young.push_back(Node::Create("Young"));
    parent->SetPosition({7, 0, 0});
    for (const Ref<Node>& node : young) {
        EXPECT_EQ(node->Position(), Vec3(0));
        EXPECT_EQ(node->DrawPosition(), Vec3(0));
        EXPECT_EQ(node->LocalScale(), Vec3(1));
        EXPECT_EQ(node->Rotation(), Quat());
        node->SetParent(parent, false);
        EXPECT_EQ(node->Position(), Vec3(7, 0, 0));
    }
}

TEST_F(SceneModel, HooksKeepTheirOrderAsOthersLeaveAndJoin) {
    const auto make = [](const char* name) {
        const Ref<Node> node = Make(R"({"Witness": {}})");
        node->SetName(name);
        return node;
    };
    const Ref<Node> first = make("A");
    const Ref<Node> second = make("B");
    make("C");
    Step();
    TakeDiary();
    second->Destroy();
    Step();
    make("D");
    first->SetActive(false);
    first->SetActive(true);
    TakeDiary();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("D start", "C update", "D update", "A update", "C late", "D late", "A late"));
}

// A list is closed up only once a good share of it has left; until then, and after it, a component that leaves must
// take out itself and no other.
TEST_F(SceneModel, HooksKeepTheirOrderWhetherOrNotTheirListWasClosedUp) {
    std::vector<Ref<Node>> witnesses;
    for (int i = 0; i < 12; ++i) {
        witnesses.push_back(Make(R"({"Witness": {}})"));
        witnesses.back()->SetName("W" + std::to_string(i));
    }
    const auto updates = [this] {
        Step();
        std::vector<std::string> names;
        for (const std::string& line : TakeDiary()) {
            if (line.ends_with(" update")) names.push_back(line.substr(0, line.size() - 7));
        }
        return names;
    };
    updates();
    witnesses[1]->Destroy();
    updates();
    witnesses[0]->SetActive(false);
    witnesses[0]->SetActive(true);
    EXPECT_THAT(updates(), ElementsAre("W2", "W3", "W4", "W5", "W6", "W7", "W8", "W9", "W10", "W11", "W0"));
    for (const int i : {5, 6, 7}) witnesses[i]->Destroy();
    updates();
    witnesses[11]->SetActive(false);
    witnesses[3]->SetActive(false);
    witnesses[3]->SetActive(true);
    EXPECT_THAT(updates(), ElementsAre("W2", "W4", "W8", "W9", "W10", "W0", "W3"));
}

TEST_F(SceneModel, FixedStepsAreDrawnAtAnEvenPace) {
    const Ref<Node> node = Make(R"({"Stepper": {}})");
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = node->DrawPosition().x;
        Step();
        EXPECT_NEAR(node->DrawPosition().x - before, FRAME, 1e-4f);
    }
    const Vec3 resting = node->Position();
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(node->Position(), resting);
}

TEST_F(SceneModel, ASceneChangeKeepsOnlyPersistentNodesAndReportsBeforeAnyStart) {
    Template::FromJson("Next", Json::Parse(R"({"children": {"New": {"Witness": {}}}})"));
    const Ref<Node> passing = Node::Create("Passing");
    const Ref<Node> kept = Node::Create("Kept");
    kept->MakePersistent();
    Scenes& scenes = Engine::Get<Scenes>();
    scenes.loaded.Add(kept, [](int) { Engine::Get<Diary>().lines.push_back("loaded"); });
    scenes.activeChanged.Add(kept, [](std::string name) { Engine::Get<Diary>().lines.push_back("active " + name); });

    const std::shared_ptr<SceneLoad> load = scenes.LoadInBackground("Next");
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
    EXPECT_THAT(TakeDiary(), ElementsAre("New create", "New enable", "loaded", "active Next", "New start", "New update",
                                         "New late"));
}

// A menu's scene is large: it is gone at once when the next one comes, and its memory is given back over the frames
// after, a share a frame.
TEST_F(SceneModel, AGoneSceneRunsAndIsFoundNoMoreWhileItsMemoryIsFreedAShareAFrame) {
    constexpr int NODES = 3 * SceneGraph::FREED_A_FRAME + 10;
    Template::FromJson("Next", Json::Parse(R"({"children": {"New": {}}})"));
    Make(R"({"children": {"Old": {"count": )" + std::to_string(NODES) + R"(, "Mortal": {}}}})");
    Step();
    const Ref<Mortal> last = Node::FindByName("Old" + std::to_string(NODES))->GetComponent<Mortal>();
    ASSERT_TRUE(last);
    Mortality& mortality = Engine::Get<Mortality>();
    ASSERT_EQ(mortality.updates, NODES);

    mortality.updates = 0;
    Engine::Get<Scenes>().Load("Next");
    Step();
    EXPECT_FALSE(last);
    EXPECT_FALSE(Node::FindByName("Old1"));
    EXPECT_THAT(Node::FindAll<Mortal>(), IsEmpty());
    int frames = 1, freed = 0;
    while (true) {
        ASSERT_GT(mortality.freed, freed) << "frame " << frames;
        EXPECT_LE(mortality.freed - freed, static_cast<int>(SceneGraph::FREED_A_FRAME)) << "frame " << frames;
        freed = mortality.freed;
        if (freed >= NODES) break;
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(mortality.updates, 0);
    EXPECT_EQ(mortality.freed, NODES);
    EXPECT_EQ(Engine::Get<SceneGraph>().UnfreedCount(), 0u);
}

// A scene asked for on the frame in which a held one is let in is the later wish: the held one must not swallow it.
TEST_F(SceneModel, OfTwoScenesThatMayGoTheOneAskedForLastArrives) {
    Template::FromJson("Held", Json::Parse(R"({"children": {"Old": {}}})"));
    Template::FromJson("Asked", Json::Parse(R"({"children": {"New": {}}})"));
    Scenes& scenes = Engine::Get<Scenes>();
    const std::shared_ptr<SceneLoad> held = scenes.LoadInBackground("Held");
    held->allowActivation = false;
    Step(3);

    scenes.Load("Asked");
    held->allowActivation = true;
    Step();
    EXPECT_EQ(scenes.ActiveName(), "Asked");
    EXPECT_FALSE(held->isDone);
    Step(3);
    EXPECT_EQ(scenes.ActiveName(), "Asked");
    EXPECT_TRUE(Node::FindByName("New"));
}

TEST_F(SceneModel, AHeldSceneWorksOutWhatItWillBuildAFrameAtATimeAndBuildsTheSame) {
    const auto define = [](const std::string& suffix) {
        Template::FromJson("Kind" + suffix, Json::Parse(R"({"children": {"Part": {"count": 2, "Witness": {}}}})"));
        Template::FromJson("Next" + suffix, Json::Parse(R"({"children": {
            "Maker": {"Witness": {}, "Spawner": {"m_Kind": "Kind)" +
                                                        suffix + R"("}},
            "Broken": {"Spawner": {"m_Kind": "Flawed"}, "active": false}}})"));
    };
    define("Now");
    define("Ahead");
    Template::FromJson("Flawed", Json::Parse(R"({"Lump": {}})"));
    const auto isPlanned = [](std::string_view name) {
        return Engine::Get<TemplateLibrary>().Find(name)->plan != nullptr;
    };
    Scenes& scenes = Engine::Get<Scenes>();

    scenes.Load("NextNow");
    Step();
    const std::vector<std::string> made = TakeDiary();

    const std::shared_ptr<SceneLoad> load = scenes.LoadInBackground("NextAhead");
    load->allowActivation = false;
    Step();
    EXPECT_TRUE(isPlanned("NextAhead"));
    EXPECT_FALSE(isPlanned("KindAhead"));
    Step(5);
    EXPECT_TRUE(isPlanned("KindAhead"));
    // Bad content is reported where it is used, not while the scene waits.
    EXPECT_FALSE(isPlanned("Flawed"));
    EXPECT_THAT([] { Template::Require("Flawed").Instantiate(); }, testing::Throws<DataError>());

    load->allowActivation = true;
    TakeDiary();
    Step();
    // After the first scene has gone, the second is made as the first was.
    const std::vector<std::string> remade = TakeDiary();
    ASSERT_GE(remade.size(), made.size());
    EXPECT_EQ(std::vector(remade.end() - std::ssize(made), remade.end()), made);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), "NextAhead");
}

// A manager whose creation takes frames holds back those after it; no frame hook of the scene runs, and the scene is
// not reported, until all are made, and then they run in the order of a scene made in one frame.
TEST_F(SceneModel, AComponentMadeOverFramesHoldsBackTheRestOfItsSceneUntilItIsWhole) {
    Template::FromJson("Staged", Json::Parse(R"({"children": {
        "First": {"Witness": {}}, "Slow": {"Slow": {"shares": 3}}, "Last": {"Witness": {}}}})"));
    const Ref<Node> kept = Node::Create("Kept");
    kept->MakePersistent();
    Scenes& scenes = Engine::Get<Scenes>();
    scenes.activeChanged.Add(kept, [](std::string name) { Engine::Get<Diary>().lines.push_back("active " + name); });

    scenes.Load("Staged");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("First create", "First enable", "Slow share 1"));
    EXPECT_TRUE(scenes.IsWaking());
    // Quitting now tells no half-made manager, nor one not yet created; what is outside the scene runs.
    m_Engine.NotifyQuit();
    const Ref<Node> outsider = Make(R"({"Witness": {}})");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Fixture create", "Fixture enable", "Slow share 2", "Fixture start",
                                         "Fixture update", "Fixture late"));
    outsider->DestroyNow();
    TakeDiary();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Slow share 3", "Slow enable"));
    // A scene asked for meanwhile waits for this one to be whole.
    scenes.Load("Staged");
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("Last create", "Last enable", "active Staged", "First start", "Slow start", "Last start",
                            "First update", "Slow update", "Last update", "First late", "Last late"));
    EXPECT_FALSE(scenes.IsWaking());
    Step();
    EXPECT_THAT(TakeDiary(), testing::Contains("First destroy"));
}

// One destroyed while it is made, its work cut short between two shares, lets the rest of the scene come in the next
// frame.
TEST_F(SceneModel, AComponentDestroyedWhileItIsMadeLetsTheRestOfItsSceneCome) {
    Template::FromJson("Doomed", Json::Parse(R"({"children": {
        "Slow": {"Slow": {"shares": 3}}, "Last": {"Witness": {}}}})"));
    Scenes& scenes = Engine::Get<Scenes>();
    scenes.Load("Doomed");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Slow share 1"));
    Node::FindByName("Slow")->DestroyNow();
    Step(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("Last create", "Last enable", "Last start", "Last update", "Last late",
                                         "Last update", "Last late"));
    EXPECT_FALSE(scenes.IsWaking());
}

// Loading at once, for start-up and tests, makes such a component whole before it returns; a share that fails is
// logged and ends the making, and the rest of the scene still comes.
TEST_F(SceneModel, AComponentMadeOverFramesIsMadeAtOnceOrEndsWithAFailedShare) {
    Template::FromJson("Now", Json::Parse(R"({"children": {"Slow": {"Slow": {"shares": 3}}, "Last": {}}})"));
    Template::FromJson("Broken", Json::Parse(R"({"children": {
        "Slow": {"Slow": {"shares": 3, "fails": 2}}, "Last": {"Witness": {}}}})"));
    Scenes& scenes = Engine::Get<Scenes>();
    scenes.LoadNow("Now");
    EXPECT_THAT(TakeDiary(), ElementsAre("Slow share 1", "Slow share 2", "Slow share 3", "Slow enable"));
    EXPECT_FALSE(scenes.IsWaking());

    ExpectedFaults faults;
    scenes.Load("Broken");
    Step(3);
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("a broken share")));
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"Slow share 1", "Slow share 2", "Slow caught", "Slow enable",
                                                    "Last create", "Slow start"}));
    EXPECT_FALSE(scenes.IsWaking());
}

}  // namespace
}  // namespace qv

#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr float HALF_ARENA = 30;
constexpr float FRAME = 1.0f / 60;

/// Crosses the arena and turns back at its edges: through its body if it has one, or else by its transform.
class Mover final : public Component {
public:
    void OnUpdate() override {
        const Vec3 position = Position();
        for (const int axis : {0, 2}) {
            if (std::abs(position[axis]) > HALF_ARENA)
                m_Velocity[axis] = std::copysign(m_Velocity[axis], -position[axis]);
        }
        if (m_Body) {
            m_Body->m_Velocity = m_Velocity;
        } else {
            Self().SetPosition(position + m_Velocity * Time::Delta());
        }
    }
    void OnTriggerEnter(Collider&) override { ++*m_Callbacks; }
    void OnTriggerStay(Collider&) override { ++*m_Callbacks; }
    void OnTriggerExit(Collider&) override { ++*m_Callbacks; }

    Vec3 m_Velocity;
    Ref<Body> m_Body;
    int64_t* m_Callbacks = nullptr;
};

Ref<Mover> AddMover(const char* layer, float radius, float speed, int64_t& callbacks) {
    const Ref<Node> node = Node::Create(layer);
    node->SetLayer(Layers::IndexOf(layer));
    node->SetPosition({Random::Range(-HALF_ARENA, HALF_ARENA), 1, Random::Range(-HALF_ARENA, HALF_ARENA)});
    node->AddComponent<Collider>()->SetRadius(radius);
    const Ref<Mover> mover = node->AddComponent<Mover>();
    mover->m_Velocity = DirectionOfYaw(Random::Range(0.0f, 360.0f)) * speed;
    mover->m_Callbacks = &callbacks;
    return mover;
}

/// One whole frame, undrawn, of 1,000 shots among 100 bodies.
void Contacts(benchmark::State& state) {
    int64_t callbacks = 0;
    Engine engine;
    for (int i = 0; i < 1000; ++i) AddMover("PlayerBullet", 0.15f, 20, callbacks);
    for (int i = 0; i < 100; ++i) {
        const Ref<Mover> mover = AddMover("Enemy", 0.5f, 4, callbacks);
        mover->m_Body = mover->Self().AddComponent<Body>();
        mover->m_Body->m_Radius = 0.5f;
    }
    for (auto frame : state) engine.Step(FRAME);
    state.counters["callbacks"] = benchmark::Counter(callbacks, benchmark::Counter::kAvgIterations);
}

BENCHMARK(Contacts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

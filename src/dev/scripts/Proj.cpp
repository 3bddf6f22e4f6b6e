#include "dev/scripts/Proj.h"

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr float IMPACT_RAISE = 0.2f;
constexpr float IMPACT_LIFETIME = 1;
constexpr float SHELL_LIFETIME = 5;
constexpr Vec3 BARRAGE_AT{0, 1, 0};
constexpr Vec3 BARRAGE_SPREADS[] = {{0, 3, 1}, {1, 3, -1}, {-1, 3, -1}};

}  // namespace

REGISTER_COMPONENT(Proj);

void Proj::Describe(Fields& fields) {
    fields("MyRB", MyRB);
    fields("Speed", Speed);
    fields("RandomSpread", RandomSpread);
    fields("m_ImpactPrefab", m_ImpactPrefab);
    fields("Barrage", Barrage);
}

void Proj::Expose(Operations& operations) {
    operations("FireGrenade", [this] { FireGrenade(); });
}

void Proj::OnFirstFrame() {
    MyRB = GetComponent<Body>();
    if (MyRB) MyRB->m_Velocity = (Self().Up() + RandomSpread) * Speed;
}

void Proj::OnTriggerEnter(Collider& other) {
    // Contacts of the same step still arrive after the shell has been told to go.
    if (m_HasHit) return;
    m_HasHit = true;
    Log::Info("Proj hit : {}", other.Self().Name());
    // The shell meets things at its own centre, which is where the contact begins.
    const Vec3 contact = Position();
    Self().Destroy();
    if (m_ImpactPrefab) {
        m_ImpactPrefab.Instantiate(contact + Vec3(0, IMPACT_RAISE, 0), Quat(1, 0, 0, 0))->Destroy(IMPACT_LIFETIME);
    }
}

void Proj::FireGrenade() {
    for (const Vec3& spread : BARRAGE_SPREADS) {
        const Ref<Node> shell = Barrage.Instantiate(BARRAGE_AT, Quat(1, 0, 0, 0));
        if (const auto proj = shell->GetComponent<Proj>()) proj->RandomSpread = spread;
        shell->Destroy(SHELL_LIFETIME);
    }
}

}  // namespace qv

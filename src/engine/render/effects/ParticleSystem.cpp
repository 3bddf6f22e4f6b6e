/*
 * Emits particles, ages them and draws them as quads. A particle is stored only as the state of
 * its birth; `PlaceAt` works out its position from its age, which is measured against the system's
 * own clock. The late update advances that clock, removes what has expired, runs the emitter and
 * then tests collisions, in that order. Drawing changes none of this state. Playing, stopping and
 * clearing reach the systems below the node too, while enabling starts just the one.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"
#include "engine/render/effects/EffectSprites.h"
#include "engine/render/view/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Physics.h"

namespace qv {

REGISTER_COMPONENT(ParticleSystem);

namespace {

// Applies to one system. Births beyond it are dropped; older particles are not pushed out to make
// room.
constexpr std::size_t MOST_PARTICLES = 1000;
// Raises ground quads a little, so they don't share a plane with a floor at the particle's height.
constexpr float GROUND_LIFT = 0.04f;
/// An emitter that moved further than this in a frame was put there, and leaves nothing on the way.
constexpr float LONGEST_STRIDE = 3;

// Reads evenly spaced keys, with `progress` from 0 to 1. Three keys at 0.75 give place 1.5,
// halfway between the second and third. At 1 the index is already the last key, so the next one is
// held to the end of the list. Without keys the answer is `flat`.
template <class T>
T Sample(const std::vector<T>& curve, float progress, T flat) {
    if (curve.empty()) return flat;
    const float place = progress * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Mix(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - static_cast<float>(index));
}

/// A direction within `degrees` of +Z.
Vec3 InCone(RandomStream& random, float degrees) {
    // Distance from the disc's centre becomes the tilt: 0.5 with 20 degrees tilts by 10. The sine
    // and cosine keep the result at unit length.
    const Vec2 offset = random.InsideUnitCircle();
    const float angle = Length(offset) * degrees * DEG_TO_RAD;
    return {Normalized(offset) * std::sin(angle), std::cos(angle)};
}

}  // namespace

ParticleSystem::ParticleSystem() {
    m_Material.texture = "fx:dot";
    m_Material.shader = Material::ADDITIVE;
}

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("m_PlayOnEnable", m_PlayOnEnable);
    fields("m_Delay", m_Delay);
    fields("m_Burst", m_Burst);
    fields("m_Rate", m_Rate);
    fields("m_Duration", m_Duration);
    fields("m_Loop", m_Loop);
    fields("m_Spread", m_Spread);
    fields("m_Radius", m_Radius);
    fields("m_Angle", m_Angle);
    fields("m_Box", m_Box);
    fields("m_IsLocal", m_IsLocal);
    fields("m_Life", m_Life);
    fields("m_Speed", m_Speed);
    fields("m_Size", m_Size);
    fields("m_Spin", m_Spin);
    fields("m_IsUpright", m_IsUpright);
    fields("m_Gravity", m_Gravity);
    fields("m_Drag", m_Drag);
    fields("m_Sizes", m_Sizes);
    fields("m_Colors", m_Colors);
    fields("m_Facing", m_Facing);
    fields("m_Stretch", m_Stretch);
    fields("m_Order", m_Order);
    fields("m_CollidesWith", m_CollidesWith);
}

void ParticleSystem::OnBuild() {
    // Makes a misspelt "fx:" name fail when the component is built instead of when its sprite is
    // first needed.
    EffectSprites::Check(m_Material.texture);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (m_PlayOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    m_IsEmitting = false;
    m_Particles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Self().GetComponentsInChildren<ParticleSystem>()) {
        // A system still waiting out its delay counts as emitting, so playing again does not
        // restart the wait.
        if (!system->m_IsEmitting) system->Start();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Self().GetComponentsInChildren<ParticleSystem>())
        system->m_IsEmitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Self().GetComponentsInChildren<ParticleSystem>())
        system->m_Particles.clear();
}

int ParticleSystem::ParticleCount() const {
    // The list's size could be too high: a particle with a very short life may be born already
    // past its end, and stays listed until the next update.
    return static_cast<int>(
        std::ranges::count_if(m_Particles, [&](const Particle& particle) { return AgeOf(particle) < particle.life; }));
}

// Nothing is born before the late update, so whoever enables an effect may still place it afterwards.
void ParticleSystem::Start() {
    m_IsEmitting = m_IsBurstDue = true;
    // Forgets where the emitter last was, so a restart elsewhere leaves no streak from the old
    // place.
    m_HasLastPosition = false;
    // The delay is time below zero: with 0.5 the cycle starts at -0.5 and `RunEmitter` does
    // nothing until it reaches 0.
    m_CycleTime = -m_Delay;
    m_Owed = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Position(), 0);
}

void ParticleSystem::OnLateUpdate() {
    // The clock may stand still while idle, since only differences from it are used. Particles
    // from a direct `Emit` keep the update going even when the emitter is off.
    if (!m_IsEmitting && m_Particles.empty()) return;
    const float seconds = Time::Delta();
    // Must come before the emitter runs, because births are dated back from the end of this frame.
    m_Clock += seconds;
    std::erase_if(m_Particles, [&](const Particle& particle) { return AgeOf(particle) >= particle.life; });
    if (m_IsEmitting) RunEmitter(seconds);
    if (m_CollidesWith.bits != 0 && seconds > 0) Collide(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    m_CycleTime += seconds;
    if (m_CycleTime < 0) return;
    // Clearing the flag as it is read gives one burst a cycle.
    if (std::exchange(m_IsBurstDue, false)) Emit(m_Burst);
    if (m_Rate > 0) {
        const Vec3 position = Self().DrawPosition();
        if (!m_HasLastPosition || Distance(position, m_LastPosition) > LONGEST_STRIDE) m_LastPosition = position;
        // The fraction of a particle left over is carried to the next frame. At a rate of 10 and a
        // frame of 0.25 s, 2.5 are owed: two are born, aged 0.15 and 0.05 s, and 0.5 remains. This
        // keeps births 0.1 s apart whatever the frame rate. With a frame of 0 s less than 1 is
        // owed, so the division by `seconds` is not reached.
        for (m_Owed += m_Rate * seconds; m_Owed >= 1; m_Owed -= 1) {
            const float age = (m_Owed - 1) / m_Rate;
            // Places the birth back along the emitter's path by its age: 0.15 s of a 0.25 s frame
            // is 0.6 of the way to the last position.
            Spawn(Lerp(position, m_LastPosition, age / seconds), age);
        }
        m_LastPosition = position;
        m_HasLastPosition = true;
    }
    // Without a duration, a system with a rate runs on until stopped, and one with only a burst
    // ends at once.
    if (m_CycleTime < m_Duration || (m_Duration <= 0 && m_Rate > 0)) return;
    m_IsEmitting = m_IsBurstDue = m_Loop && m_Duration > 0;
    // Keeps the overrun so that loops don't drift: 1.1 s into a cycle of 1 s goes on at 0.1. The
    // delay is not repeated, and a frame spanning several cycles still gives one burst.
    m_CycleTime = m_IsEmitting ? std::fmod(m_CycleTime, m_Duration) : 0;
}

void ParticleSystem::Spawn(Vec3 emitterPosition, float age) {
    if (m_Particles.size() >= MOST_PARTICLES) return;
    RandomStream& random = RenderWorld::LookRandom();
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    Vec3 offset, direction;
    if (m_Spread == Spread::SPHERE || m_Spread == Spread::DOME) {
        offset = random.InsideUnitSphere();
        if (m_Spread == Spread::DOME) offset.y = std::abs(offset.y);
        direction = Normalized(offset);
    } else if (m_Spread == Spread::CIRCLE) {
        offset = direction = DirectionOfYaw(within({0, 360}));
    } else {
        // The disc and cone are made facing +Z; for UP and BOX, swapping y and z lays the disc
        // flat and points the cone upwards.
        offset = {random.InsideUnitCircle(), 0};
        direction = InCone(random, m_Angle);
        if (m_Spread != Spread::CONE) {
            std::swap(offset.y, offset.z);
            std::swap(direction.y, direction.z);
        }
    }
    // Scaled only after the direction was taken from it, so a radius of 0 still throws particles
    // every way from a single point.
    offset *= m_Radius;
    if (m_Spread == Spread::BOX) offset = Vec3{random.Value(), random.Value(), random.Value()} * m_Box - m_Box * 0.5f;

    Particle particle{offset,
                      direction * within(m_Speed),
                      m_Clock - age,
                      within(m_Life),
                      within(m_Size),
                      m_IsUpright ? 0 : within({0, 2 * PI}),
                      within(m_Spin) * DEG_TO_RAD};
    // Fixes the particle in the world at birth, so later movement of the node leaves it alone.
    // Local ones stay in node space and get the matrix when drawn or collided.
    if (!m_IsLocal) {
        const Vec3 scale = Self().WorldScale();
        particle.origin = emitterPosition + Self().Rotation() * (particle.origin * scale);
        particle.velocity = Self().Rotation() * (particle.velocity * scale);
        particle.size *= std::abs(scale.x);
    }
    m_Particles.push_back(particle);
}

Vec3 ParticleSystem::PlaceAt(const Particle& particle, float age) const {
    // The distance covered at a speed that decays exponentially. With a drag of 2 it is 0.43 of
    // the velocity after 1 s and approaches 0.5. Zero drag needs its own case, as it would divide
    // by zero.
    const float travel = m_Drag > 0 ? (1 - std::exp(-m_Drag * age)) / m_Drag : age;
    // Gravity is not slowed by drag. It pulls along the y axis of the particle's space, which for
    // local particles is the node's.
    return particle.origin + particle.velocity * travel - Axis::UP * (m_Gravity * age * age / 2);
}

void ParticleSystem::Collide(float seconds) {
    const Mat4 toWorld = m_IsLocal ? Self().WorldMatrix() : Mat4(1);
    std::vector<Ref<Node>> struck;
    std::erase_if(m_Particles, [&](const Particle& particle) {
        // Tests the straight line flown during this frame. The clamp starts a particle born within
        // the frame at its birth, not before it.
        const Vec3 from = toWorld * Vec4(PlaceAt(particle, std::max(AgeOf(particle) - seconds, 0.0f)), 1);
        const Vec3 to = toWorld * Vec4(PlaceAt(particle, AgeOf(particle)), 1);
        const auto hit = Physics::Raycast(from, to - from, Distance(from, to), m_CollidesWith);
        if (hit && std::ranges::count(struck, hit->collider->GetNode()) == 0)
            struck.push_back(hit->collider->GetNode());
        return hit.has_value();
    });
    if (struck.empty()) return;
    // Told only after the removal is finished, so a receiver may emit or clear without disturbing
    // the loop over the particles. A node struck by several particles in a frame is reported once
    // to each receiver.
    for (const auto& receiver : Self().GetComponents<ParticleCollisionReceiver>()) {
        for (const Ref<Node>& other : struck) {
            if (receiver && other) receiver->OnParticleCollision(*other);
        }
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (m_Particles.empty()) return;
    const View& view = list.GetView();
    const Mat4 toWorld = m_IsLocal ? Self().DrawMatrix() : Mat4(1);
    // The length of the matrix's first column is the scale along x. For world particles it is 1,
    // as `Spawn` has already scaled their size.
    const float scale = Length(Vec3(toWorld[0]));
    const bool isFlat = m_Facing == Facing::GROUND;
    const Vec3 planeRight = isFlat ? Axis::RIGHT : view.right, planeUp = isFlat ? Axis::FORWARD : view.up;
    EffectBatch& batch = list.Effects(m_Material, m_Order + (isFlat ? DrawList::GROUND_ORDER : 0));
    for (const Particle& particle : m_Particles) {
        const float age = AgeOf(particle), progress = Clamp01(age / particle.life);
        const float radius = particle.size * scale * Sample(m_Sizes, progress, 1.0f) / 2;
        Vec3 center = toWorld * Vec4(PlaceAt(particle, age), 1);
        if (radius <= 0 || !view.Sees(center, radius * 2)) continue;

        const float angle = particle.angle + particle.spin * age;
        Vec3 right = (planeRight * std::cos(angle) - planeUp * std::sin(angle)) * radius;
        Vec3 up = (planeUp * std::cos(angle) + planeRight * std::sin(angle)) * radius;
        if (m_Facing == Facing::VELOCITY) {
            // The stretch is the path from now to `m_Stretch` seconds ahead, less its part along
            // the view, so the quad lies across the line of sight. A radius of 0.1 and a flight of
            // 0.4 give a quad 0.6 long. Angle and spin have no effect here.
            Vec3 flight = Vec3(toWorld * Vec4(PlaceAt(particle, age + m_Stretch), 1)) - center;
            flight -= view.forward * Dot(flight, view.forward);
            right = Cross(Normalized(flight), view.forward) * radius;
            up = Normalized(flight) * radius + flight * 0.5f;
        }
        center = isFlat ? center + Axis::UP * GROUND_LIFT : view.PulledForward(center, radius);
        // Without colours the alpha falls with the square of the progress: still 0.75 halfway
        // through, then quickly to 0.
        const Color color = Sample(m_Colors, progress, Color().WithAlpha(1 - progress * progress)) * m_Material.tint;
        batch.AddQuad(center, right, up, EffectBatch::Pack(color, batch.isAdditive));
    }
}

}  // namespace qv

#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Layers.h"

namespace qv {

/// For components that want to hear what the particles of a system on their own node run into.
class ParticleCollisionReceiver {
public:
    virtual void OnParticleCollision(Node& other) = 0;

protected:
    ~ParticleCollisionReceiver() = default;
};

/// Throws sprites about (see docs/models.md). A particle's whole flight follows from its birth, so nothing is
/// computed for it until it is drawn. Ranges are `[least, most]`, or one number.
class ParticleSystem final : public Drawable {
public:
    /// Where particles start, and which way they go.
    enum class Spread {
        SPHERE,
        /// The upper half of a sphere.
        DOME,
        /// Outwards in the node's XZ plane, from the rim of a circle.
        CIRCLE,
        /// Along the node's +Z, within `m_Angle`.
        CONE,
        /// Upwards from a disc, within `m_Angle`.
        UP,
        /// Upwards from anywhere in `m_Box`, within `m_Angle`.
        BOX,
    };
    enum class Facing { CAMERA, GROUND, VELOCITY };

    ParticleSystem();

    void Describe(Fields& fields) override;
    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

    /// These act on every system on the node and below it. Play starts over unless the system is still emitting;
    /// Stop lets the living particles end; Clear removes them.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return m_IsEmitting; }
    /// Whether it is emitting or has living particles.
    bool IsPlaying() const { return m_IsEmitting || ParticleCount() > 0; }
    int ParticleCount() const;
    void Emit(int count);

    bool m_PlayOnEnable = true;
    float m_Delay = 0;
    int m_Burst = 0;
    /// Particles a second.
    float m_Rate = 0;
    /// How long the rate runs, 0 for ever; and with `m_Loop`, the time between bursts.
    float m_Duration = 0;
    bool m_Loop = false;

    Spread m_Spread = Spread::SPHERE;
    float m_Radius = 0;
    float m_Angle = 20;
    Vec3 m_Box{1};
    /// Particles move with the node instead of staying behind.
    bool m_IsLocal = false;

    Vec2 m_Life{0.5f};
    Vec2 m_Speed;
    Vec2 m_Size{0.3f};
    /// Degrees a second.
    Vec2 m_Spin;
    bool m_IsUpright = false;
    /// Downward acceleration.
    float m_Gravity = 0;
    float m_Drag = 0;
    /// Spaced evenly over a particle's life. They multiply its size and the system's colour; without colours it fades
    /// out.
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;

    Facing m_Facing = Facing::CAMERA;
    /// Facing VELOCITY: the seconds of flight that a particle is drawn out over.
    float m_Stretch = 0.05f;
    int m_Order = 0;
    /// Particles end on colliders of these layers, and the node's receivers are told.
    LayerMask m_CollidesWith{0};

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double birth;
        float life;
        float size;
        float angle;
        float spin;
    };

    void Start();
    void RunEmitter(float seconds);
    void Spawn(Vec3 emitterPosition, float age);
    void Collide(float seconds);
    Vec3 PlaceAt(const Particle& particle, float age) const;
    float AgeOf(const Particle& particle) const { return static_cast<float>(m_Clock - particle.birth); }

    std::vector<Particle> m_Particles;
    double m_Clock = 0;
    float m_CycleTime = 0;
    float m_Owed = 0;
    Vec3 m_LastPosition;
    bool m_IsEmitting = false;
    bool m_IsBurstDue = false;
    bool m_HasLastPosition = false;
};

}  // namespace qv

#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace qv {

class Drawable;
class Light;

/// Scrolls a texture along a line.
class LineEffect final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// The drawable whose material scrolls.
    Ref<Drawable> m_Material;
};

/// Passes on to another node what the particles of its own node run into.
class ParticleCollisionChecker final : public Component, public ParticleCollisionReceiver {
public:
    void Describe(Fields& fields) override;
    void OnParticleCollision(Node& other) override;

private:
    Ref<Node> m_MessageReceive;
};

/// Tells the shaders each frame where the light comes from and how strong it is.
class DirectionalLightShader final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Light> dirLight;
};

/// Stretches its node's sprite over all that an orthographic main camera sees.
class BloodScaller final : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace qv

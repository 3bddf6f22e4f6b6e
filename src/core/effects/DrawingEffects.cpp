/*
 * Drives four visual helpers: a scrolling texture, a relay for particle hits, the light values
 * that shaders read, and a sprite stretched to the view. They share no state. Scrolling and light
 * run every frame, the stretch runs once on the first frame, and the relay acts only when a
 * collision is reported to it.
 */
#include "core/effects/DrawingEffects.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

constexpr float SCROLL_SPEED = 5;

}  // namespace

REGISTER_COMPONENT(LineEffect);
REGISTER_COMPONENT(ParticleCollisionChecker);
REGISTER_COMPONENT(DirectionalLightShader);
REGISTER_COMPONENT(BloodScaller);

void LineEffect::Describe(Fields& fields) {
    fields("m_Material", m_Material);
}

void LineEffect::OnEnable() {
    m_Material->GetMaterial().textureOffset = Vec2(0);
}

void LineEffect::OnUpdate() {
    Vec2& offset = m_Material->GetMaterial().textureOffset;
    // At 0.02 s a frame, x falls by 5 * 0.02 = 0.1, whatever the frame rate adds up to 5 a second.
    offset = {offset.x - SCROLL_SPEED * Time::Delta(), 0};
}

void ParticleCollisionChecker::Describe(Fields& fields) {
    fields("m_MessageReceive", m_MessageReceive);
}

void ParticleCollisionChecker::OnParticleCollision(Node& other) {
    for (const auto& receiver : m_MessageReceive->GetComponents<ParticleCollisionReceiver>()) {
        // Skips itself, since `m_MessageReceive` may be its own node and the call would then
        // recurse without end.
        if (receiver && receiver.Get() != this) receiver->OnParticleCollision(other);
    }
}

void DirectionalLightShader::Describe(Fields& fields) {
    fields("dirLight", dirLight);
}

void DirectionalLightShader::OnUpdate() {
    RenderWorld& world = Engine::Get<RenderWorld>();
    world.SetGlobalVector("_LightDirectionVec", Vec4(-Self().Forward(), 0));
    world.SetGlobalFloat("_LightIntensity", dirLight->Intensity());
}

void BloodScaller::OnFirstFrame() {
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    const Vec2 screen(Engine::Get<Display>().Size());
    const float height = 2 * Camera::Main()->m_OrthographicSize;
    // With an orthographic size of 5 on a 1920 by 1080 screen, the view is 10 high and about 17.8
    // wide; a sprite of 2 by 2 is then scaled by about 8.9 and 5.
    const Vec2 visible(height / screen.y * screen.x, height);
    Self().SetLocalScale(Vec3(visible / sprite->m_Size, 1));
}

}  // namespace qv

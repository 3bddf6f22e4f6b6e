/*
 * Stretches a flickering bolt between two nodes. `SetUp` stores the nodes and places the bolt at
 * once; later updates follow them and change the frame. The line, the end markers and the
 * stretched object are all placed from the same two points, so they stay together.
 */
#include "combat/heroes/effects/ThunderEffect.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

constexpr int FRAMES = 3;
constexpr float FRAME_TIME = 0.05f;
constexpr float SPRITE_LENGTH = 3.5f;
constexpr int ORDER = 5;

}  // namespace

REGISTER_COMPONENT(ThunderEffect);

void ThunderEffect::Describe(Fields& fields) {
    fields("m_StartObject", m_StartObject);
    fields("m_EndObject", m_EndObject);
    fields("m_LineObject", m_LineObject);
    fields("m_LineRenderer", m_LineRenderer);
    fields("m_SpriteList", m_SpriteList);
    fields("m_Offset", m_Offset);
}

void ThunderEffect::SetUp(Ref<Node> start, Ref<Node> end) {
    m_StartTrans = start;
    m_EndTrans = end;
    // It may be drawn before its first update, and would show the bolt of its last use.
    Span();
}

void ThunderEffect::SetOrderLayer(const std::string& layerName, int z) {
    m_LineRenderer->m_Order = z;
}

void ThunderEffect::OnUpdate() {
    // While time stands still the bolt freezes instead of flickering on.
    if (Time::Delta() == 0) return;
    m_Timer -= Time::Delta();
    RandomStream& looks = RenderWorld::LookRandom();
    if (m_Timer <= 0) ShowFrame((currentIndex + looks.Range(1, FRAMES)) % FRAMES);
    Span();
    ShowFrame(looks.Range(0, FRAMES));
    SetOrderLayer("Effect", ORDER);
}

void ThunderEffect::Span() {
    if (!m_StartTrans || !m_EndTrans) return;
    const Vec3 start = m_StartTrans->Position() + m_Offset;
    const Vec3 end = m_EndTrans->Position() + m_Offset;
    m_LineRenderer->SetPosition(0, start);
    m_LineRenderer->SetPosition(1, end);
    m_StartObject->SetPosition(start);
    m_EndObject->SetPosition(end);

    const Vec3 line = end - start;
    // The angle from up has no sign, so a line to the left is counted the long way round. Right
    // gives 90 and a turn of 90 - 90 = 0; left also gives 90, but turns by 90 - 270 = -180.
    // Straight up turns by 90.
    const float fromUp = Angle(Axis::UP, Vec3(line.x, line.y, 0));
    m_LineObject->SetPosition((start + end) / 2.f);
    m_LineObject->SetEulerAngles({0, 0, 90 - (line.x < 0 ? 360 - fromUp : fromUp)});
    // The sprite is 3.5 long at scale 1, so a line of length 7 needs a scale of 2.
    m_LineObject->SetLocalScale({Length(line) / SPRITE_LENGTH, 1, 1});
}

void ThunderEffect::ShowFrame(int index) {
    // Each change of frame restarts the timer, whoever asked for it.
    m_Timer = FRAME_TIME;
    currentIndex = index;
    m_LineRenderer->m_Material.SetTexture("_MainTex", m_SpriteList.at(index));
}

}  // namespace qv

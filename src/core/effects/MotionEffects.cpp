/*
 * Moves, fades and turns nodes a little each frame, scaled by the frame time. The two tweens share
 * the timer of `SwingEffect`: each update advances it, applies the blended value, and only then
 * picks the direction for the next frame. The two rotators keep no timer.
 */
#include "core/effects/MotionEffects.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

constexpr float TURN_DEGREES_PER_SECOND = 100;

}  // namespace

REGISTER_COMPONENT(FloatTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(FxRotate);
REGISTER_COMPONENT(Rotate);

void SwingEffect::Describe(Fields& fields) {
    fields("timer", timer);
    fields("pong", pong);
    fields("duration", duration);
}

void SwingEffect::AdvanceTimer() {
    // `duration` is the seconds for one way and must not be 0. With 2 s and a frame of 0.02 s, the
    // timer moves by 0.01.
    const float step = Time::Delta() / duration;
    timer += pong ? -step : step;
}

void FloatTween::Describe(Fields& fields) {
    SwingEffect::Describe(fields);
    fields("from", from);
    fields("to", to);
    fields("pinpong", pinpong);
}

void FloatTween::OnUpdate() {
    AdvanceTimer();
    SetValue(Lerp(from, to, timer));
    if (timer < 0) pong = false;
    // Without `pinpong` the direction never turns here, so the timer goes on rising past 1.
    if (timer > 1 && pinpong) pong = true;
}

float FloatTween::value() const {
    return GetComponent<SpriteRenderer>()->GetColor().a;
}

void FloatTween::SetValue(float opacity) {
    GetComponent<SpriteRenderer>()->SetOpacity(opacity);
}

void ScaleTween::Describe(Fields& fields) {
    SwingEffect::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void ScaleTween::OnUpdate() {
    AdvanceTimer();
    SetValue(Lerp(from, to, timer));
    // Changes direction only outside 0 to 1; in between, `pong` keeps its value.
    if (timer < 0 || timer > 1) pong = timer > 1;
}

Vec3 ScaleTween::value() const {
    return Self().LocalScale();
}

void ScaleTween::SetValue(Vec3 scale) {
    Self().SetLocalScale(scale);
}

void FxRotate::Describe(Fields& fields) {
    fields("rotateVector", rotateVector);
    fields("rotateSpace", rotateSpace);
}

void FxRotate::OnUpdate() {
    const Vec3 turn = rotateVector * Time::Delta();
    if (rotateSpace == spaceEnum::Local) {
        Self().Rotate(turn);
    } else {
        // Multiplying the turn on the left applies it about the world's axes. Normalising stops
        // rounding errors from building up over many frames.
        Self().SetRotation(glm::normalize(Euler(turn) * Self().Rotation()));
    }
}

void Rotate::OnFirstFrame() {
    angle = Self().EulerAngles();
}

void Rotate::OnUpdate() {
    // Adds to the stored angle instead of reading the node back, because one rotation can have
    // several sets of Euler angles. Turns made by other code after the first frame are
    // overwritten.
    angle.y += TURN_DEGREES_PER_SECOND * Time::Delta();
    Self().SetEulerAngles(angle);
}

}  // namespace qv

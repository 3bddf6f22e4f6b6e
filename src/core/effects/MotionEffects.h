#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Base of the effects that run from one value to another and perhaps back.
class SwingEffect : public Component {
public:
    /// From 0 at the first value to 1 at the second.
    float timer = 0;
    /// On the way back.
    bool pong = false;
    float duration = 0;

    void Describe(Fields& fields) override;

protected:
    void AdvanceTimer();
};

/// Fades its node's sprite once, or back and forth.
class FloatTween final : public SwingEffect {
public:
    float from = 0;
    float to = 1;
    bool pinpong = false;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { pong = false; }
    void OnUpdate() override;

    /// The sprite's opacity.
    float value() const;
    void SetValue(float opacity);
};

/// Swings its node's scale back and forth.
class ScaleTween final : public SwingEffect {
public:
    Vec3 from{1};
    Vec3 to{1};

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    Vec3 value() const;
    void SetValue(Vec3 scale);
    Ref<Node> cachedTransform() const { return GetNode(); }
};

/// Spins its node about its own axes or the world's.
class FxRotate final : public Component {
public:
    enum class spaceEnum { Local = 0, World = 1 };

    /// Degrees a second.
    Vec3 rotateVector{0};
    spaceEnum rotateSpace = spaceEnum::Local;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

/// Turns its node steadily about the vertical.
class Rotate final : public Component {
public:
    Vec3 angle{0};

    void OnFirstFrame() override;
    void OnUpdate() override;
};

}  // namespace qv

#pragma once

#include "engine/scene/Tween.h"

namespace qv {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of widgets; those of any node are in Tween.
namespace UiTween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);

}  // namespace UiTween

}  // namespace qv

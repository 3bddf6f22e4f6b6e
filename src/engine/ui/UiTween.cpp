/*
 * Builds tweens of widget properties, each from a getter, a setter, an end value and a duration
 * handed to Tween::To. The lambdas capture the Ref by value because they must still work after the
 * function has returned, when its parameter no longer exists.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace qv {

Tween UiTween::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Tween::To(
        group, "alpha", [group] { return group->Alpha(); }, [group](float now) { group->SetAlpha(now); }, alpha,
        seconds);
}

// Shares the name "color" with Tint: alpha is part of the colour that Tint writes whole, so both
// change the same field.
Tween UiTween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Tween::To(
        graphic, "color", [graphic] { return graphic->Alpha(); }, [graphic](float now) { graphic->SetAlpha(now); },
        alpha, seconds);
}

Tween UiTween::Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Tween::To(
        graphic, "color", [graphic] { return graphic->GetColor(); }, [graphic](Color now) { graphic->SetColor(now); },
        color, seconds);
}

Tween UiTween::Fill(Ref<Image> image, float amount, float seconds) {
    return Tween::To(
        image, "fill", [image] { return image->FillAmount(); }, [image](float now) { image->SetFillAmount(now); },
        amount, seconds);
}

Tween UiTween::AnchoredMove(Ref<RectTransform> rect, Vec2 position, float seconds) {
    return Tween::To(
        rect, "position", [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 now) { rect->SetAnchoredPosition(now); }, position, seconds);
}

Tween UiTween::Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
    return Tween::To(
        rect, "size", [rect] { return rect->SizeDelta(); }, [rect](Vec2 now) { rect->SetSizeDelta(now); }, sizeDelta,
        seconds);
}

}  // namespace qv

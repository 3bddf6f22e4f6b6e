#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollSnap;

/// One tab of the main menu. The selected one is wider, raises its icon and shows its title.
class BottomTabItem final : public Component {
public:
    static constexpr int COUNT = 5;
    /// The mean width of a tab is a fifth of the screen, up to this.
    static constexpr float WIDEST_UNIT = 192;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Setup(Callback<Vec2> deselect);
    void SetupUI();
    void OnSelect();
    void ScaleSelf();
    void ShowDeselected(Vec2 size) { TweenLook(size, false); }

private:
    void TweenLook(Vec2 size, bool isSelected);
    void OfferTutorial() const;

    int id = 0;
    Ref<RectTransform> target1;
    Ref<ScrollSnap> scroll;
    Ref<Button> btnSelect;
    Ref<RectTransform> rect;
    Vec2 vectorSelect, vectorDeselect;
    Callback<Vec2> Deselect;
    Ref<Image> imgIcon;
    Ref<Label> txtTextTitle;
    Ref<Node> m_NotifyIcon;
    Ref<CanvasGroup> m_Highlight;
};

}  // namespace qv

#pragma once

#include <vector>

#include "core/managers/MenuController.h"
#include "engine/scene/Tween.h"

namespace qv {

class RectTransform;
class ScrollRectEx;

/// One page of a `ScrollSnap`.
class LayoutFixCellSize final : public Component {
public:
    /// Takes the target's size.
    void Setup(const RectTransform& target);
};

/// Slides the main menu's row of pages behind its viewport. It sits on the row, whose anchored x is 0 on the first
/// page.
class ScrollSnap final : public Component {
public:
    Ref<RectTransform> targetViewport;
    Ref<ScrollRectEx> sre;
    std::vector<Ref<LayoutFixCellSize>> items;
    std::vector<Ref<Node>> contents;
    Ease Type = Ease::OUT_QUAD;
    float duration = 0.5f;
    int currentPage = MenuController::HOME_PAGE;

    void Describe(Fields& fields) override;

    void InitItem(std::vector<Ref<LayoutFixCellSize>> cells) { items = std::move(cells); }
    void Setup();
    /// The first change jumps there and fades the viewport in; later ones slide.
    void ScrollTo(int index);
    void OnScrollComplete();

    /// Moves the row with the finger, no further than its first and last page.
    void DragBy(float distance);

private:
    Ref<RectTransform> Row() const;

    float itemWidth = 0;
    std::vector<float> itemPoints;
    std::vector<float> centerItemPoints;
    Tween m_Slide;
    /// Whether the first page change is over.
    bool IsVeryFirst = false;
};

}  // namespace qv

/*
 * Setup sizes the pages and works out the row's x for each; ScrollTo and DragBy then move the row
 * between those points, so Setup must come first. Both share one slide, which each kills before
 * moving the row.
 */
#include "core/widgets/ScrollSnap.h"

#include <algorithm>

#include "core/widgets/ScrollRectEx.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace qv {
namespace {

constexpr float FADE_IN_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(LayoutFixCellSize);
REGISTER_COMPONENT(ScrollSnap);

void LayoutFixCellSize::Setup(const RectTransform& target) {
    Self().GetOrAddComponent<RectTransform>()->SetSize(target.Size());
}

void ScrollSnap::Describe(Fields& fields) {
    fields("targetViewport", targetViewport);
    fields("sre", sre);
    fields("items", items);
    fields("contents", contents);
    fields("Type", Type);
    fields("duration", duration);
}

void ScrollSnap::Setup() {
    sre->scrSnap = this;
    itemWidth = targetViewport->Size().x;
    // Clearing first lets Setup run again after the pages or the viewport change.
    itemPoints.clear();
    centerItemPoints.clear();
    for (const auto& cell : items) {
        cell->Setup(*targetViewport);
        // The row moves left to show later pages: a width of 1000 gives 0, -1000, -2000.
        itemPoints.push_back(-itemWidth * static_cast<float>(itemPoints.size()));
        centerItemPoints.push_back(itemPoints.back() / 2);
    }
}

void ScrollSnap::ScrollTo(int index) {
    // An index without a page throws here, before currentPage or the running slide is touched.
    const Vec2 goal(itemPoints.at(index), Row()->AnchoredPosition().y);
    currentPage = index;
    m_Slide.Kill();
    m_Slide = UiTween::AnchoredMove(Row(), goal, IsVeryFirst ? duration : 0).SetEase(Type);
    m_Slide.OnComplete(this, [this] { OnScrollComplete(); });
}

void ScrollSnap::OnScrollComplete() {
    // Only the first completed change fades the viewport in and lets later ones take their
    // duration.
    if (IsVeryFirst) return;
    IsVeryFirst = true;
    UiTween::Fade(targetViewport->GetComponent<CanvasGroup>(), 1, FADE_IN_SECONDS);
}

void ScrollSnap::DragBy(float distance) {
    m_Slide.Kill();
    const Vec2 place = Row()->AnchoredPosition();
    // The last page has the smallest x, so it is the lower bound.
    Row()->SetAnchoredPosition({std::clamp(place.x + distance, itemPoints.back(), itemPoints.front()), place.y});
}

Ref<RectTransform> ScrollSnap::Row() const {
    return GetComponent<RectTransform>();
}

}  // namespace qv

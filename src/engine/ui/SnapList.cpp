/*
 * Keeps a horizontal scroll view on one of its content's active children. The first late update
 * after enabling, or an earlier GoToPage, runs Setup, which sizes the pages and jumps to the
 * starting one. After that, GoToPage only changes m_TargetPage and announces it, while Coast moves
 * the offset toward that page.
 */
#include "engine/ui/SnapList.h"

#include "engine/ui/Binding.h"

namespace qv {

namespace {

/// A drag this long, or this fast, turns the page even if another is nearer.
constexpr float SWIPE_DISTANCE = 140;
constexpr float SWIPE_SPEED = 600;
constexpr float SNAP_RATE = 12;
constexpr float SNAPPED = 0.5f;

}  // namespace

REGISTER_COMPONENT(SnapList);

void SnapList::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("m_StartingPage", m_StartingPage);
    fields("m_SizesPages", m_SizesPages);
}

void SnapList::Expose(Operations& operations) {
    operations("NextPage", [this] { NextPage(); });
    operations("PreviousPage", [this] { PreviousPage(); });
}

void SnapList::OnLateUpdate() {
    if (!m_IsSetUp) Setup();
    ScrollView::OnLateUpdate();
}

void SnapList::Setup() {
    // Set before Select runs, since a listener that calls GoToPage would otherwise start Setup
    // again.
    m_IsSetUp = true;
    const std::vector<Node*> pages = Pages();
    if (pages.empty()) return;
    GetRect()->RebuildLayout();
    if (m_SizesPages) {
        for (Node* page : pages) {
            const Ref<RectTransform> rect = page->GetOrAddComponent<RectTransform>();
            rect->SetAnchors({0.5f, 0}, {0.5f, 1});
            rect->SetSizeDelta({GetRect()->Size().x, 0});
        }
        // The new page widths must be laid out before an offset is measured from them.
        GetRect()->RebuildLayout();
    }
    const int page = std::clamp(m_StartingPage, 0, PageCount() - 1);
    SetOffset(OffsetThatCenters(*pages[page]));
    Select(page);
}

std::vector<Node*> SnapList::Pages() const {
    std::vector<Node*> pages = Content()->Self().ChildList();
    std::erase_if(pages, [](const Node* page) { return !page->IsActiveSelf(); });
    return pages;
}

int SnapList::PageCount() const {
    return Pages().size();
}

void SnapList::GoToPage(int page) {
    if (!m_IsSetUp) Setup();
    // A step past either end clamps to the present target, so nothing is announced.
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    if (page != m_TargetPage) Select(page);
}

void SnapList::Select(int page) {
    m_TargetPage = page;
    Binding::Fire(Self());
    m_OnPageSelected(page);
}

void SnapList::OnEndDrag(const Pointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    const std::vector<Node*> pages = Pages();
    const auto distanceTo = [this](const Node* page) { return std::abs(OffsetThatCenters(*page).x - Offset().x); };
    int page = std::ranges::min_element(pages, {}, distanceTo) - pages.begin();
    const float pull = pointer.start.x - pointer.position.x;
    const bool isSwipe = std::abs(pull) > SWIPE_DISTANCE || std::abs(Velocity().x) > SWIPE_SPEED;
    // A swipe adds a step only if the nearest page is still the old target: dragging from x = 500
    // to 350 on page 1 pulls 150, over 140, and goes to page 2.
    if (page == m_TargetPage && isSwipe) page += pull > 0 ? 1 : -1;
    GoToPage(page);
}

void SnapList::Coast(float seconds) {
    const std::vector<Node*> pages = Pages();
    // The target may be gone if pages were removed or hidden since it was selected.
    if (m_TargetPage >= std::ssize(pages)) return;
    const Vec2 target = OffsetThatCenters(*pages[m_TargetPage]);
    const bool isThere = std::abs(target.x - Offset().x) < SNAPPED;
    // The share of the distance that is left depends on time, not on the number of frames: 1/60 s
    // leaves exp(-0.2), about 82%.
    SetOffset(isThere ? target : Lerp(target, Offset(), std::exp(-SNAP_RATE * seconds)));
}

}  // namespace qv

#pragma once

#include "engine/ui/ScrollView.h"

namespace qv {

/// A horizontal scroll view that comes to rest on a page: one of its content's children. It exposes "NextPage" and
/// "PreviousPage", and a template's binding is called when a page is selected.
class SnapList : public ScrollView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override { m_IsSetUp = false; }
    void OnLateUpdate() override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override { return false; }

    /// Jumps to the starting page and selects it. Runs by itself in the frame in which the list is enabled.
    void Setup();
    int PageCount() const;
    /// The page that it rests on or is moving to, from 0.
    int TargetPage() const { return m_TargetPage; }
    void GoToPage(int page);
    void NextPage() { GoToPage(m_TargetPage + 1); }
    void PreviousPage() { GoToPage(m_TargetPage - 1); }

    int m_StartingPage = 0;
    Signal<int> m_OnPageSelected;

protected:
    void Coast(float seconds) override;
    void AnnounceMovement() override {}

private:
    std::vector<Node*> Pages() const;
    void Select(int page);

    /// Gives every page the size of the view.
    bool m_SizesPages = true;
    int m_TargetPage = 0;
    bool m_IsSetUp = false;
};

}  // namespace qv

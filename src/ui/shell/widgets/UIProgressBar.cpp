/*
 * Keeps a progress value and, late in each frame, turns it into the width of the fill. Setting
 * progress changes just the value, at once or through a tween, so the picture follows at the next
 * late update.
 */
#include "ui/shell/widgets/UIProgressBar.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace qv {

REGISTER_COMPONENT(UIProgressBar);

void UIProgressBar::Describe(Fields& fields) {
    fields("m_FullProgressBar", m_FullProgressBar);
    fields("m_ProgressBar", m_ProgressBar);
    fields("m_TextProgress", m_TextProgress);
    fields("m_FillType", m_FillType);
    fields("duration", duration);
}

void UIProgressBar::OnLateUpdate() {
    // Measured again each frame, so the fill follows a full bar that changes size.
    m_MaxProgressSize = std::abs(m_FullProgressBar->Size().x);
    UpdateProgressBar(m_CurrentProgress);
}

void UIProgressBar::SetProgress(float progress, Action onFilled) {
    m_FillProgressCallback = std::move(onFilled);
    if (m_FillType != FillType::Timing) return ResetProgress(progress);
    // Starts from the value shown now and stops at 1 at most: a request for 1.4 fills to 1.
    Tween::To(
        this, "progress", [this] { return m_CurrentProgress; }, [this](float shown) { ResetProgress(shown); },
        std::min(1.f, progress), duration)
        .OnComplete(this, [this] { m_FillProgressCallback(); });
}

void UIProgressBar::UpdateProgressBar(float progress) {
    // With a full width of 400, a progress of 0.25 gives a fill 100 wide; its height stays.
    m_ProgressBar->SetSize({m_MaxProgressSize * progress, m_ProgressBar->Size().y});
}

void UIProgressBar::SetTextProgress(const std::string& text) {
    if (m_TextProgress) m_TextProgress->SetText(text);
}

}  // namespace qv

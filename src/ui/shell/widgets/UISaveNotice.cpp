#include "ui/shell/widgets/UISaveNotice.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"

namespace qv {

REGISTER_COMPONENT(UISaveNotice);

void UISaveNotice::Describe(Fields& fields) {
    fields("m_Banner", m_Banner);
    fields("m_Card", m_Card);
    fields("m_Reasons", m_Reasons);
}

void UISaveNotice::OnUpdate() {
    const StoreFault fault = Engine::Get<Store>().Fault();
    if (fault != m_Shown) Show(fault);
    // Unscaled, so that a paused game folds it too.
    if (m_Shown != StoreFault::NONE && !m_IsFolded && Time::UnscaledNow() >= m_FoldsAt) Fold();
}

void UISaveNotice::Show(StoreFault fault) {
    // A new reason within the same spell unfolds the card with the new line, where the banner already is.
    m_Shown = fault;
    m_Banner->SetActive(fault != StoreFault::NONE);
    for (std::size_t i = 0; i < m_Reasons.size(); ++i) {
        m_Reasons[i]->SetActive(static_cast<std::size_t>(fault) == i + 1);
    }
    Tween::KillAll(m_Card);
    m_Card->SetAlpha(1);
    m_Card->Self().SetActive(true);
    m_IsFolded = false;
    m_FoldsAt = Time::UnscaledNow() + READ_SECONDS;
}

void UISaveNotice::Fold() {
    m_IsFolded = true;
    UiTween::Fade(m_Card, 0, FOLD_SECONDS).SetUnscaled().OnComplete(m_Card, [card = m_Card] {
        card->Self().SetActive(false);
    });
}

}  // namespace qv

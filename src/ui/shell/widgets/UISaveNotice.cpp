#include "ui/shell/widgets/UISaveNotice.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(UISaveNotice);

void UISaveNotice::Describe(Fields& fields) {
    fields("m_Banner", m_Banner);
    fields("m_Reasons", m_Reasons);
}

void UISaveNotice::OnUpdate() {
    const StoreFault fault = Engine::Get<Store>().Fault();
    if (fault == m_Shown) return;
    // A new reason within the same spell changes the line and leaves the banner where it is.
    m_Shown = fault;
    m_Banner->SetActive(fault != StoreFault::NONE);
    for (std::size_t i = 0; i < m_Reasons.size(); ++i) {
        m_Reasons[i]->SetActive(static_cast<std::size_t>(fault) == i + 1);
    }
}

}  // namespace qv

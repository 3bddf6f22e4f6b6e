/*
 * Connects a control with an operation named in its template. Fire looks up the node's binding and
 * either calls the operation on a receiver or switches the target on or off.
 */
#include "engine/ui/Binding.h"

#include "engine/platform/Log.h"

namespace qv {

REGISTER_COMPONENT(Binding);

void Binding::Describe(Fields& fields) {
    fields("m_Operation", m_Operation);
    fields("m_Target", m_Target);
}

void Binding::OnFirstFrame() {
    if (!Receiver() && !SwitchesTarget()) Log::Fault("{}: nothing exposes \"{}\"", Self().Path(), m_Operation);
}

void Binding::Fire(const Node& node) {
    const Ref<Binding> binding = node.GetComponent<Binding>();
    if (!binding) return;
    // The receiver comes first: a target that exposes "Show" itself is called, not merely
    // activated.
    if (const Ref<Node> receiver = binding->Receiver()) {
        receiver->Call(binding->m_Operation);
    } else if (binding->SwitchesTarget()) {
        binding->m_Target->SetActive(binding->m_Operation == "Show");
    }
}

Ref<Node> Binding::Receiver() const {
    // A target that is set is the only candidate; the search upwards does not stand in for it.
    if (m_Target) return m_Target->CanCall(m_Operation) ? m_Target : nullptr;
    Node* node = &Self();
    while (node && !node->CanCall(m_Operation)) node = node->ParentPointer();
    return node;
}

bool Binding::SwitchesTarget() const {
    return m_Target && (m_Operation == "Show" || m_Operation == "Hide");
}

}  // namespace qv

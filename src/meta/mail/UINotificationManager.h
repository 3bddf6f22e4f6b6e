#pragma once

#include "engine/scene/Routine.h"

namespace qv {

/// Shows the mail icon for a moment when a mail arrives, once between two visits to the mailbox.
class UINotificationManager final : public Component {
public:
    static constexpr float SHOW_SECONDS = 4;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// The wait ends with the node, so the icon must not stay up.
    void OnDisable() override { m_MailObject->SetActive(false); }

    void OnMailReceived();

private:
    Routine ShowMailIcon();

    Ref<Node> m_MailObject;
};

}  // namespace qv

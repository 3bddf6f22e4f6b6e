#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace qv {

/// Lets a template name the operation (see Component::Expose) that the control on its node calls when it is clicked
/// or changed. Without a target, the nearest node upwards that exposes it is called. Any target can "Show" and "Hide".
class Binding final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// Does nothing for a node without a binding.
    static void Fire(const Node& node);

private:
    Ref<Node> Receiver() const;
    bool SwitchesTarget() const;

    std::string m_Operation;
    Ref<Node> m_Target;
};

}  // namespace qv

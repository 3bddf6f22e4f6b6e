#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace qv {

/// Turns a previewed model while the finger moves over the node named "Raycast".
class RawImageRaycaster final : public Component {
public:
    /// The part of the screen that is tested: "Raycast" itself, or a node above it.
    Ref<Node> Raycaster;
    Ref<Node> m_Source;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void SetSource(Ref<Node> source) { m_Source = source; }
    /// Rolls the model a step towards the pointer.
    void RotateObject();

private:
    std::optional<float> m_LastPointerX;
};

}  // namespace qv

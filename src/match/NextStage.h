#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;

/// The banner that announces a room by its number.
class NextStage final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetStage(int stage);

private:
    Ref<Label> m_NextStage;
};

}  // namespace qv

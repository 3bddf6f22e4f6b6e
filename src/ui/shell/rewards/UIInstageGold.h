#pragma once

#include "core/BigNumber.h"
#include "engine/scene/Component.h"

namespace qv {

class Label;

/// A counter of the match's earnings that runs to each new total in half a second.
class UIInstageGold final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void SetGold(BigNumber amount);

private:
    Ref<Label> m_TextGold;
    BigNumber m_CurrentGold;
    BigNumber m_TargetGold;
    /// The change a second.
    BigNumber m_Rate;
};

}  // namespace qv

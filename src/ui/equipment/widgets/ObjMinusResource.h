#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;

/// Shows for a second the amount that was just spent.
class ObjMinusResource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Label> m_Amount;
};

}  // namespace qv

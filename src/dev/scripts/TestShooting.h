#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

/// Lays a row of bullets across its facing, centred on itself, to check the spacing of a spread.
class TestShooting final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    float m_BulletDistance = 0.25f;
    int m_BulletAmount = 3;
    Template m_BulletPrefab;
};

}  // namespace qv

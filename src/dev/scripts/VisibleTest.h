#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Shows its model only while the main camera's view holds its collider, and notes when any camera sees it.
class VisibleTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void OnBecameVisible();
    void OnBecameInvisible();

    bool IsVisible = false;

private:
    bool IsSeenByAnyCamera() const;

    bool m_WasSeen = false;
};

}  // namespace qv

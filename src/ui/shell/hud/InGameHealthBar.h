#pragma once

#include "engine/scene/Node.h"

namespace qv {

class IngameObject;
class UIProgressBar;

/// The bar that floats over an enemy for a while after each hit. It comes from the pool "PrefabHealthBar".
class InGameHealthBar final : public Component {
public:
    static constexpr float SHOWN_SECONDS = 5;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void SetParentObject(Ref<IngameObject> parent) { m_ParentObject = parent; }
    void Show();
    void Hide();
    /// Destroys it; it does not go back to its pool.
    void Despawn();

    Vec3 offset{0, 1.3f, 0.3f};

private:
    float m_HideTime = 0;
    Ref<IngameObject> m_ParentObject;
    Ref<UIProgressBar> m_HPProgressBar;
};

}  // namespace qv

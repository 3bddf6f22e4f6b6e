#pragma once

#include <cstddef>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace qv {

class DrawList;

/// Base of the components that cameras draw. Disabling one hides it.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what the list's camera should see. It must not change anything that gameplay reads.
    virtual void Draw(DrawList& list) = 0;

    Material& GetMaterial() { return m_Material; }
    Color GetColor() const { return m_Material.tint; }
    void SetColor(Color color) { m_Material.tint = color; }
    void SetOpacity(float opacity) { m_Material.tint.a = opacity; }

    /// In content: "m_Color", "m_Sprite" and "m_Shader".
    Material m_Material;

private:
    friend class RenderWorld;

    std::size_t m_Slot = 0;
};

}  // namespace qv

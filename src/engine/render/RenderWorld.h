#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/view/View.h"
#include "engine/scene/Random.h"
#include "engine/scene/Ref.h"

namespace qv {

class Camera;
class Drawable;
class DrawList;
class Light;

/// Everything enabled that takes part in drawing: `Engine::Get<RenderWorld>()`. It needs no GL.
class RenderWorld {
public:
    /// The running world's sequence for looks alone.
    static RandomStream& LookRandom();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// Lets every drawable on the view's layers add itself.
    void Collect(DrawList& list) const;

    /// The light enabled last, or a default one.
    Lighting CurrentLighting() const;

    /// "_LightDirectionVec" (towards the light) and "_LightIntensity" override the current light until the next one
    /// is enabled or disabled. Other names are ignored.
    void SetGlobalVector(std::string_view name, Vec4 value);
    void SetGlobalFloat(std::string_view name, float value);
    void ClearGlobals();

    /// In the order in which they were enabled.
    std::vector<Ref<Camera>> m_Cameras;
    std::vector<Ref<Light>> m_Lights;
    /// For looks alone: a spark, a shake, a damage number's place. Gameplay's sequence must not depend on what is in
    /// view, how many frames are drawn or how many sparks fly.
    RandomStream m_Random;

private:
    std::vector<Drawable*> m_Drawables;
    std::optional<Vec3> m_ToLight;
    std::optional<float> m_LightIntensity;
};

}  // namespace qv

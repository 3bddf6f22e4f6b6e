#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

class Label;

/// An effect viewer: click the backdrop to play the current effect there, and step through the effects with the
/// arrows or the keys Z / Left and X / Right. The scene lies in the plane z = 0, seen along +Z.
class GameManagerHit final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Label> text_fx_name;
    std::vector<Template> fx_prefabs;
    int index_fx = 0;
    CameraRay ray;
    Ref<Collider> ray_cast_hit;

private:
    void Step(int by, std::string_view arrow);
    void CreateEffect(Vec3 at) const;
    void ShowName();
};

}  // namespace qv

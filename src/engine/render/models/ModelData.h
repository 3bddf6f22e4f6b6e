#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/models/ModelShape.h"

namespace qv {

using Palette = std::map<std::string, glm::vec4, std::less<>>;

/// A pivot that shapes hang on. Parents come before their children.
struct ModelJoint {
    std::string name;
    int parent = -1;
    glm::vec3 pivot{0};
};

/// How a model is turned and framed in its icon.
struct IconView {
    float yaw = 25;
    float pitch = 15;
    float roll = 0;
    float zoom = 1;
    std::string joint;  ///< frames only this joint's shapes
};

/// A model as it was authored, with what it extends and uses already merged in. All places are in the model's space.
struct ModelData {
    static constexpr std::string_view ROOT = "root";

    std::vector<ModelJoint> joints{{std::string(ROOT)}};
    std::vector<ModelShape> shapes;
    Palette palette;
    IconView icon;
    float scale = 1;
    float growth = 0;
    float shadow = 0;
    bool isWorn = false;

    /// The joint's index, or -1.
    int FindJoint(std::string_view joint) const;
    float ScaleAt(int rank) const;
};

/// A model's triangles for one palette, rank and detail: a pair of meshes for each of its joints.
struct ModelMeshes {
    std::vector<MeshPair> joints;
    MeshBounds bounds;
    /// For each joint, the box round its shapes, leaving out what only adds light.
    std::vector<MeshBounds> jointBounds;

    /// The corners of one joint's shapes, or of all for -1. What only adds light does not count.
    std::vector<glm::vec3> Points(int joint = -1) const;
};

}  // namespace qv

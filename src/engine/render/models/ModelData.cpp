/*
 * Looks up joints, sizes and corner points in models that are already read and meshes that are
 * already built.
 */
#include "engine/render/models/ModelData.h"

#include <algorithm>
#include <span>

namespace qv {

int ModelData::FindJoint(std::string_view joint) const {
    const auto found = std::ranges::find(joints, joint, &ModelJoint::name);
    return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

float ModelData::ScaleAt(int rank) const {
    // Rank 3 with a growth of 0.1 gives 1.2 times the scale; ranks below 1 count as 1.
    return scale * (1 + growth * static_cast<float>(std::max(rank, 1) - 1));
}

std::vector<glm::vec3> ModelMeshes::Points(int joint) const {
    std::vector<glm::vec3> points;
    // A joint of 0 or more must be a valid index here.
    for (const MeshPair& pair : joint < 0 ? std::span(joints) : std::span(joints).subspan(joint, 1)) {
        for (const Mesh* mesh : {&pair.solid, &pair.blended}) {
            for (const MeshVertex& vertex : mesh->vertices) {
                if (!vertex.IsAdditive()) points.push_back(vertex.position);
            }
        }
    }
    return points;
}

}  // namespace qv

#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/models/Mesh.h"

namespace qv {

enum class Primitive { BOX, TILE, BALL, DOME, CYLINDER, CONE, PILL, GEM, RING, LATHE, SLAB, TUBE, QUAD, BLOT, PICTURE };

/// How finely curves are divided: for the battle camera, or for a model that fills a screen or an icon.
enum class MeshDetail { FAR, CLOSE };

/// A colour as a model names it: a slot of the palette or a value, made darker (`shade` < 1) or lighter (> 1).
struct ShapeColor {
    std::string slot = "main";
    glm::vec4 value{1};
    float shade = 1;
};

/// One primitive of a model, centred on its own origin and put into the model's space by `placement`.
struct ModelShape {
    static constexpr float AUTOMATIC = -1;

    Primitive kind = Primitive::BOX;
    glm::vec3 size{1};
    std::vector<glm::vec4> points;
    glm::mat4 placement{1};
    int joint = 0;

    float round = AUTOMATIC;
    glm::vec2 taper{1};
    float arc = 360;
    int sides = 0;
    bool isFaceted = false;

    ShapeColor bottom, top;
    float alpha = 1;
    float glow = 0;
    float gloss = 0.3f;
    bool isAdditive = false;
    bool isPulsing = false;

    int firstRank = 0;
    int lastRank = std::numeric_limits<int>::max();

    bool IsInRank(int rank) const { return rank >= firstRank && rank <= lastRank; }

    /// The shape's triangles in its own space. `scale` is how much larger than that it will be seen.
    Mesh Tessellate(glm::vec4 bottomColor, glm::vec4 topColor, MeshDetail detail, float scale) const;
};

}  // namespace qv

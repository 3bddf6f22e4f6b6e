#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/models/Mesh.h"
#include "engine/render/view/View.h"

namespace qv {

struct Material;

/// One placing of a mesh.
struct MeshInstance {
    explicit MeshInstance(const Mat4& matrix, Color color = {}, Color flashColor = {0, 0, 0, 0});

    Vec4 rows[3];
    Color tint;
    Color flash;
};

struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;
};

/// Unlit, textured triangles that are drawn in one go.
struct EffectBatch {
    /// A colour as the vertices carry it.
    static glm::u8vec4 Pack(Color color, bool isAdditive);

    /// A rectangle with the given half-axes; the sprite's top lies towards `up`.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, glm::u8vec4 color);
    /// The corners go round the rectangle.
    void AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d);

    std::string sprite;
    int order = 0;
    bool isAdditive = false;
    std::vector<EffectVertex> vertices;
};

/// What one view is to draw, gathered so that equal meshes and equal sprites are drawn together.
class Fingerprint;

class DrawList {
public:
    /// In drawing order. Effects of negative order come before FADING, the others last.
    enum class Pass { SOLID, SCENERY, SCENERY_BLENDED, FADING, BLENDED };
    static constexpr int SHADOW_ORDER = -10;
    static constexpr int GROUND_ORDER = -5;
    /// Effects of this order or more show through whatever is in front of them.
    static constexpr int OVERLAY_ORDER = 100;

    struct MeshGroup {
        const Mesh* mesh;
        std::vector<MeshInstance> instances;
    };

    explicit DrawList(const View& view) : m_View(view) {}

    const View& GetView() const { return m_View; }

    /// The mesh must live until the list is painted.
    void AddMesh(Pass pass, const Mesh& mesh, const MeshInstance& instance);
    void AddMeshes(const MeshPair& meshes, const MeshInstance& instance);
    EffectBatch& Effects(std::string_view sprite, int order, bool isAdditive);
    EffectBatch& Effects(const Material& material, int order);

    const std::vector<MeshGroup>& Groups(Pass pass) const { return m_Passes[static_cast<int>(pass)].groups; }
    /// By order, and within one, what covers before what adds light.
    std::vector<const EffectBatch*> SortedEffects() const;

    /// Everything that its picture depends on.
    void AddTo(Fingerprint& fingerprint) const;

private:
    struct PassGroups {
        std::vector<MeshGroup> groups;
        std::unordered_map<const Mesh*, std::size_t> indexOf;
    };

    View m_View;
    std::array<PassGroups, static_cast<int>(Pass::BLENDED) + 1> m_Passes;
    std::deque<EffectBatch> m_Effects;
};

}  // namespace qv

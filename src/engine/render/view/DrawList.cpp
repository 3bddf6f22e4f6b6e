/*
 * Meshes are gathered into one group per pass and mesh, and effect quads into one batch per
 * sprite, order and blending, so that each group or batch can be one draw call. The mesh groups
 * keep the order in which they were first added, while effects are sorted when they are asked for.
 * The list points to the meshes without owning them, but holds the effect vertices itself. AddTo
 * feeds the view and all that was gathered into a fingerprint.
 */
#include "engine/render/view/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/Fingerprint.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

namespace qv {

namespace {

/// Added light still covers a little, so that it keeps its hue over bright floors and where it piles up.
constexpr float ADDITIVE_COVER = 0.25f;

}  // namespace

// The fourth row is dropped, so the matrix must be affine, with 0, 0, 0, 1 there.
MeshInstance::MeshInstance(const Mat4& matrix, Color color, Color flashColor)
    : rows{glm::row(matrix, 0), glm::row(matrix, 1), glm::row(matrix, 2)}, tint(color), flash(flashColor) {}

// The colour is multiplied by its alpha beforehand, as the painter's blending expects; the alpha
// that is stored says how much of the background is hidden. White at alpha 0.5 that adds light
// becomes 0.5 in each colour and 0.125 in alpha, so 87.5% of the background stays.
glm::u8vec4 EffectBatch::Pack(Color color, bool isAdditive) {
    const float alpha = Clamp01(color.a);
    return ToBytes(Vec4(color.r, color.g, color.b, isAdditive ? ADDITIVE_COVER : 1) * alpha);
}

void EffectBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, glm::u8vec4 color) {
    AddQuad({center - right + up, {0, 0}, color}, {center + right + up, {1, 0}, color},
            {center + right - up, {1, 1}, color}, {center - right - up, {0, 1}, color});
}

void EffectBatch::AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d) {
    // The triangles share the diagonal from a to c, so corners out of turn would make them
    // overlap.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void DrawList::AddMesh(Pass pass, const Mesh& mesh, const MeshInstance& instance) {
    if (mesh.IsEmpty()) return;
    auto& [groups, indexOf] = m_Passes[static_cast<int>(pass)];
    // A new mesh gets the index that its group is about to have. Adding rock, tree, rock gives two
    // groups, the first with two instances.
    const auto [entry, isNew] = indexOf.try_emplace(&mesh, groups.size());
    if (isNew) groups.push_back({&mesh});
    groups[entry->second].instances.push_back(instance);
}

void DrawList::AddMeshes(const MeshPair& meshes, const MeshInstance& instance) {
    AddMesh(instance.tint.a < 1 ? Pass::FADING : Pass::SOLID, meshes.solid, instance);
    AddMesh(Pass::BLENDED, meshes.blended, instance);
}

EffectBatch& DrawList::Effects(std::string_view sprite, int order, bool isAdditive) {
    for (EffectBatch& batch : m_Effects) {
        if (batch.order == order && batch.isAdditive == isAdditive && batch.sprite == sprite) return batch;
    }
    // A deque does not move its elements when it grows at the end, so batches handed out earlier
    // stay valid.
    return m_Effects.emplace_back(EffectBatch{std::string(sprite), order, isAdditive});
}

EffectBatch& DrawList::Effects(const Material& material, int order) {
    return Effects(material.texture, order, material.shader == Material::ADDITIVE);
}

std::vector<const EffectBatch*> DrawList::SortedEffects() const {
    std::vector<const EffectBatch*> sorted;
    for (const EffectBatch& batch : m_Effects) {
        if (!batch.vertices.empty()) sorted.push_back(&batch);
    }
    // False sorts before true, which puts covering batches before additive ones. The sprite
    // settles what is left, so the result does not depend on the order in which batches were
    // begun.
    std::ranges::sort(
        sorted, {}, [](const EffectBatch* batch) { return std::tie(batch->order, batch->isAdditive, batch->sprite); });
    return sorted;
}

void DrawList::AddTo(Fingerprint& fingerprint) const {
    const View& view = m_View;
    fingerprint.Add(view.ViewProjection());
    fingerprint.Add(std::array{view.eye, view.right, view.up, view.forward});
    const Lighting& light = view.lighting;
    fingerprint.Add(std::array{light.key, light.sky, light.ground, light.rim, light.fog});
    fingerprint.Add(
        std::array{light.toLight.x, light.toLight.y, light.toLight.z, light.intensity, light.fogDepth, light.vignette});
    fingerprint.Add(view.IsUpsideDown());

    bool pulses = false;
    for (const PassGroups& pass : m_Passes) {
        fingerprint.Add(pass.groups.size());
        for (const MeshGroup& group : pass.groups) {
            fingerprint.Add(group.mesh->Serial());
            fingerprint.Add(std::span(group.instances));
            pulses = pulses || group.mesh->Pulses();
        }
    }
    // Time counts only if some mesh pulses; otherwise the fingerprint of an unchanging scene would
    // differ in every frame.
    if (pulses) fingerprint.Add(Time::UnscaledNow());
    for (const EffectBatch* batch : SortedEffects()) {
        fingerprint.Add(batch->sprite);
        fingerprint.Add(batch->order);
        fingerprint.Add(batch->isAdditive);
        fingerprint.Add(std::span(batch->vertices));
    }
}

}  // namespace qv

/*
 * Placed pieces and composed parts gather in two lists, and merging bakes them, with their
 * placings and tints, into one solid and one blended mesh for each occupied square of the ground.
 * Whatever changes the lists calls Unmerge, which starts that work over. Draw, Bounds and Chunks
 * finish it before they read m_Chunks. MergeSome can spread the cost over earlier calls, keeping
 * its progress in m_Merging and m_Merged.
 */
#include "engine/render/models/Scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models/ModelLibrary.h"
#include "engine/render/view/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(Scenery);

namespace {

/// The side of the squares that are culled as one.
constexpr float CHUNK_SIZE = 5;
constexpr float DOWNWARDS = -0.75f;

void Check(const SceneryPiece& piece) {
    auto& library = Engine::Get<ModelLibrary>();
    library.Require(piece.model);
    if (!piece.palette.empty()) library.RequirePalette(piece.palette);
}

}  // namespace

void SceneryPiece::Describe(Fields& fields) {
    fields("model", model);
    fields("position", position);
    fields("yaw", yaw);
    fields("scale", scale);
    fields("palette", palette);
    fields("tint", tint);
}

void Scenery::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("m_Palette", m_Palette);
    fields("m_Pieces", m_Pieces);
    fields("m_Parts", m_Parts);
}

void Scenery::OnBuild() {
    std::ranges::for_each(m_Pieces, Check);
    AddParts(m_Parts);
}

void Scenery::Place(SceneryPiece piece) {
    // Checked before anything changes, so that a throw leaves the pieces and the merging as they
    // were.
    Check(piece);
    m_Pieces.push_back(std::move(piece));
    Unmerge();
}

void Scenery::AddParts(const std::vector<std::string>& parts) {
    // The palette is taken here and now, whereas pieces look m_Palette up when they are merged.
    m_Composed.push_back(Engine::Get<ModelLibrary>().Compose(parts, m_Palette));
    Unmerge();
}

void Scenery::Clear() {
    m_Pieces.clear();
    m_Composed.clear();
    Unmerge();
}

// Progress cannot be kept, since m_Merged counts through the pieces and then the composed models.
// With 3 pieces and 4 merged, the first composed model is in; a fourth piece would take index 3
// and be skipped, and index 4 would add that composed model again.
void Scenery::Unmerge() {
    m_IsMerged = false;
    m_Merging.clear();
    m_Merged = 0;
}

void Scenery::Merge() {
    MergeSome();
}

bool Scenery::MergeSome(std::size_t pieces, std::size_t vertices) {
    if (m_IsMerged) return true;
    auto& library = Engine::Get<ModelLibrary>();
    std::size_t merged = 0;
    const auto add = [&](const ModelMeshes& meshes, const Mat4& matrix, Color tint, bool isNew) {
        // A model goes whole into the square that holds its centre, even if it reaches over the
        // edge. A centre at x = 12, z = -3 gives the cell (-1, 2), z first.
        const Vec3 cell = meshes.bounds.Transformed(matrix).Center() / CHUNK_SIZE;
        MeshPair& chunk = m_Merging[{FloorToInt(cell.z), FloorToInt(cell.x)}];
        for (const MeshPair& joint : meshes.joints) {
            // Solid faces are drawn without blending, so the tint's alpha goes to the blended mesh
            // alone.
            chunk.solid.AppendFacingUp(joint.solid, matrix, {tint.r, tint.g, tint.b, 1}, DOWNWARDS);
            chunk.blended.Append(joint.blended, matrix, {tint.r, tint.g, tint.b, tint.a});
            merged += (joint.solid.vertices.size() + joint.blended.vertices.size()) * (isNew ? 2 : 1);
        }
    };
    const std::size_t total = m_Pieces.size() + m_Composed.size();
    const std::size_t first = m_Merged;
    // Comparing what is left with `pieces` avoids adding to the default, the largest size_t, which
    // would wrap round. With 10 in all, 4 merged and `pieces` 3, the end is 7.
    for (const std::size_t end = total - m_Merged > pieces ? m_Merged + pieces : total;
         m_Merged < end && (m_Merged == first || merged < vertices); ++m_Merged) {
        if (m_Merged >= m_Pieces.size()) {
            add(library.Build(m_Composed[m_Merged - m_Pieces.size()], "", 1, MeshDetail::FAR), Mat4(1), {}, true);
            continue;
        }
        const SceneryPiece& piece = m_Pieces[m_Merged];
        const std::string& palette = piece.palette.empty() ? m_Palette : piece.palette;
        // This must be asked before Meshes is called below, which makes them. A new model of 400
        // vertices then counts as 800.
        const bool isNew = !library.HasMeshes(piece.model, palette, 1, MeshDetail::FAR);
        const Mat4 placed = glm::rotate(glm::translate(Mat4(1), piece.position), piece.yaw * DEG_TO_RAD, Axis::UP);
        add(library.Meshes(piece.model, palette, 1, MeshDetail::FAR),
            glm::scale(placed, piece.scale * library.Require(piece.model).scale), piece.tint, isNew);
    }
    if (m_Merged < total) return false;
    // The old chunks stay until the new ones are complete. Draw lists hold pointers to these
    // meshes, so a merge must not finish between Draw and the painting.
    m_Chunks.clear();
    m_Chunks.reserve(m_Merging.size());
    for (auto& [cell, chunk] : m_Merging) m_Chunks.push_back(std::move(chunk));
    m_Merging.clear();
    m_Merged = 0;
    m_IsMerged = true;
    return true;
}

const std::vector<MeshPair>& Scenery::Chunks() {
    Merge();
    return m_Chunks;
}

MeshBounds Scenery::Bounds() {
    Merge();
    MeshBounds bounds;
    for (const MeshPair& chunk : m_Chunks) bounds.Include(chunk.solid.bounds);
    return bounds.Transformed(Self().WorldMatrix());
}

void Scenery::Draw(DrawList& list) {
    Merge();
    const Mat4 matrix = Self().DrawMatrix();
    const MeshInstance instance(matrix, m_Material.tint);
    const auto add = [&](DrawList::Pass pass, const Mesh& mesh) {
        if (list.GetView().Sees(mesh.bounds.Transformed(matrix))) list.AddMesh(pass, mesh, instance);
    };
    for (const MeshPair& chunk : m_Chunks) {
        add(DrawList::Pass::SCENERY, chunk.solid);
        add(DrawList::Pass::SCENERY_BLENDED, chunk.blended);
    }
}

}  // namespace qv

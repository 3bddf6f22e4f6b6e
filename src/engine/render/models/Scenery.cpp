#include "engine/render/models/Scenery.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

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
    Check(piece);
    m_Pieces.push_back(std::move(piece));
    m_IsMerged = false;
}

void Scenery::AddParts(const std::vector<std::string>& parts) {
    m_Composed.push_back(Engine::Get<ModelLibrary>().Compose(parts, m_Palette));
    m_IsMerged = false;
}

void Scenery::Clear() {
    m_Pieces.clear();
    m_Composed.clear();
    m_IsMerged = false;
}

void Scenery::Merge() {
    if (std::exchange(m_IsMerged, true)) return;
    auto& library = Engine::Get<ModelLibrary>();
    std::map<std::pair<int, int>, MeshPair> chunks;
    const auto add = [&](const ModelMeshes& meshes, const Mat4& matrix, Color tint) {
        const Vec3 cell = meshes.bounds.Transformed(matrix).Center() / CHUNK_SIZE;
        MeshPair& chunk = chunks[{FloorToInt(cell.z), FloorToInt(cell.x)}];
        for (const MeshPair& joint : meshes.joints) {
            chunk.solid.AppendFacingUp(joint.solid, matrix, {tint.r, tint.g, tint.b, 1}, DOWNWARDS);
            chunk.blended.Append(joint.blended, matrix, {tint.r, tint.g, tint.b, tint.a});
        }
    };
    for (const SceneryPiece& piece : m_Pieces) {
        const Mat4 placed = glm::rotate(glm::translate(Mat4(1), piece.position), piece.yaw * DEG_TO_RAD, Axis::UP);
        add(library.Meshes(piece.model, piece.palette.empty() ? m_Palette : piece.palette, 1, MeshDetail::FAR),
            glm::scale(placed, piece.scale * library.Require(piece.model).scale), piece.tint);
    }
    for (const ModelData& model : m_Composed) add(library.Build(model, "", 1, MeshDetail::FAR), Mat4(1), {});
    m_Chunks.clear();
    for (auto& [cell, chunk] : chunks) m_Chunks.push_back(std::move(chunk));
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

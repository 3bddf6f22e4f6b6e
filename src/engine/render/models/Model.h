#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Drawable.h"

namespace qv {

struct MeshBounds;
struct ModelData;
struct ModelMeshes;

/// Draws a model of assets/models (see docs/models.md). It makes a node for each of the model's joints, with "root"
/// at the top, for clips to move and other nodes to hang on. Shorthands: "model", "palette", "rank".
class Model final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnBuild() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    const std::string& ModelName() const { return m_Model; }
    /// Joints that the new model has too keep their nodes. Throws a DataError if there is no such model.
    void SetModel(std::string name);
    void SetPalette(std::string palette);
    void SetRank(int rank);

    /// Empty if the model has no such joint.
    Ref<Node> Joint(std::string_view name) const;
    /// The box round the model at rest, in world space.
    MeshBounds Bounds();
    /// The corners of its shapes where its clips have posed them now, in world space. What only adds light does not
    /// count. None while it shows nothing.
    std::vector<Vec3> PosedPoints();
    /// The corners of the boxes round its joints' shapes where its clips have posed them now, in world space: a few
    /// points that hold all of PosedPoints between them.
    std::vector<Vec3> PosedCorners();

    /// Multiplies the size of the blob shadow; 0 for none.
    float m_ShadowScale = 1;

private:
    void MakeJoints();
    const ModelMeshes& Meshes(bool isClose);
    Model* Wearer();
    Node* NodeFor(int joint, Mat4& fromModel);
    void DrawShadow(DrawList& list) const;
    void DrawPictures(DrawList& list);
    Color Flash() const;

    std::string m_Model;
    std::string m_Palette;
    int m_Rank = 1;

    const ModelData* m_Data = nullptr;
    const ModelMeshes* m_Meshes[2] = {};
    std::vector<Ref<Node>> m_Joints;
    Ref<Model> m_Wearer;
};

}  // namespace qv

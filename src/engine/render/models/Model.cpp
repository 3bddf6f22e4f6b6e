/*
 * Shows a library model on a node, either on joint nodes of its own or, when the model is worn, on
 * those of the nearest model above it. SetModel fetches the shared data and builds the joints;
 * Meshes fetches geometry on demand for the current model, palette and rank, so a change to any of
 * these must clear m_Meshes. NodeFor reads m_Wearer without looking for it, so Wearer has to run
 * before it in each pass over the joints.
 */
#include "engine/render/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models/ModelLibrary.h"
#include "engine/render/view/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace qv {

REGISTER_COMPONENT(Model);

namespace {

// These let a node's description say "model", "palette" or "rank" directly. The names they set
// must match those in Model::Describe.
const Shorthand MODEL_SHORTHAND("model",
                                [](const Json& value, Json& node) { node.Slot("Model").Set("m_Model", value); });
const Shorthand PALETTE_SHORTHAND("palette",
                                  [](const Json& value, Json& node) { node.Slot("Model").Set("m_Palette", value); });
const Shorthand RANK_SHORTHAND("rank", [](const Json& value, Json& node) { node.Slot("Model").Set("m_Rank", value); });

constexpr Color SHADOW_COLOR = Color::Hex(0x05030F, 0.55f);
constexpr float SHADOW_HEIGHT = 0.02f;
/// A shadow is half as dark under something this high.
constexpr float SHADOW_FADE_HEIGHT = 4;
constexpr float SHADOW_SPREAD = 0.68f;
constexpr Color WARNING_COLOR = Color::Hex(0xFF2A1E);
constexpr double WARNING_THROB = 14;
/// Clips swing limbs beyond the box that they have at rest.
constexpr float CULLING_SLACK = 1.5f;

// For radii, which must cover the longest axis; a mirrored scale such as (1, -3, 2) counts as 3.
float LargestScale(const Node& node) {
    const Vec3 scale = glm::abs(node.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

void Model::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("m_Model", m_Model);
    fields("m_Palette", m_Palette);
    fields("m_Rank", m_Rank);
    fields("m_ShadowScale", m_ShadowScale);
}

void Model::OnBuild() {
    // A palette is checked even when there is no model to use it. SetModel reads m_Rank for the
    // root's scale, so the fields must be filled in before this.
    SetPalette(m_Palette);
    if (!m_Model.empty()) SetModel(m_Model);
}

void Model::OnDisable() {
    Drawable::OnDisable();
    // The next call of Wearer then searches afresh.
    m_Wearer = nullptr;
}

void Model::SetModel(std::string name) {
    m_Data = &Engine::Get<ModelLibrary>().Require(name);
    m_Model = std::move(name);
    std::ranges::fill(m_Meshes, nullptr);
    // Comes last, since it reads the new m_Data.
    MakeJoints();
}

void Model::SetPalette(std::string palette) {
    if (!palette.empty()) Engine::Get<ModelLibrary>().RequirePalette(palette);
    m_Palette = std::move(palette);
    std::ranges::fill(m_Meshes, nullptr);
}

void Model::SetRank(int rank) {
    m_Rank = rank;
    std::ranges::fill(m_Meshes, nullptr);
    // There is no root joint before a model is set or when it is worn, and then there is nothing
    // to rescale here.
    if (const Ref<Node> root = Joint(ModelData::ROOT)) root->SetLocalScale(m_Data->ScaleAt(m_Rank));
}

// Nodes of the former model are used again where a joint has the same name, so whatever hangs on
// them stays. A worn model gets no joints, and those left from before are destroyed. Parents must
// come before their children in the list, as m_Joints is read while it grows.
void Model::MakeJoints() {
    std::vector<Ref<Node>> unused = std::exchange(m_Joints, {});
    for (const ModelJoint& joint : std::span(m_Data->joints).first(m_Data->isWorn ? 0 : m_Data->joints.size())) {
        const bool isRoot = joint.parent < 0;
        const Ref<Node> parent = isRoot ? GetNode() : m_Joints[joint.parent];
        const auto old =
            std::ranges::find_if(unused, [&](Ref<Node> node) { return node && node->Name() == joint.name; });
        // Clearing the old entry keeps a second joint from claiming the same node and the clean-up
        // from destroying it.
        const Ref<Node> node = old == unused.end() ? Node::Create(joint.name, parent) : std::exchange(*old, nullptr);
        if (node->Parent() != parent) node->SetParent(parent, false);
        node->SetLayer(Self().Layer());
        // Pivots are in model space, so a child at (0, 1.5, 0) under a parent at (0, 1, 0) is
        // placed at (0, 0.5, 0).
        node->SetLocalPosition(isRoot ? Vec3(0) : joint.pivot - m_Data->joints[joint.parent].pivot);
        // Only the root carries the rank's scale; the other joints inherit it.
        node->SetLocalScale(isRoot ? m_Data->ScaleAt(m_Rank) : 1);
        m_Joints.push_back(node);
    }
    // By now the kept nodes have moved to their new parents, so none still hangs under a node that
    // goes.
    for (const Ref<Node>& node : unused) {
        if (node) node->DestroyNow();
    }
}

Ref<Node> Model::Joint(std::string_view name) const {
    // Empty joints also cover a model not yet set, whose m_Data must not be touched.
    const int joint = m_Joints.empty() ? -1 : m_Data->FindJoint(name);
    return joint < 0 ? nullptr : m_Joints[joint];
}

const ModelMeshes& Model::Meshes(bool isClose) {
    const ModelMeshes*& meshes = m_Meshes[isClose];
    if (!meshes) {
        const MeshDetail detail = isClose ? MeshDetail::CLOSE : MeshDetail::FAR;
        meshes = &Engine::Get<ModelLibrary>().Meshes(m_Model, m_Palette, m_Rank, detail);
    }
    return *meshes;
}

// The box at rest, without the pose. The rank's scale is added by hand because it sits on the root
// joint, not on this node.
MeshBounds Model::Bounds() {
    if (!m_Data) return {};
    return Meshes(false).bounds.Transformed(glm::scale(Self().WorldMatrix(), Vec3(m_Data->ScaleAt(m_Rank))));
}

std::vector<Vec3> Model::PosedPoints() {
    std::vector<Vec3> points;
    if (!m_Data || !Self().IsActive()) return points;
    const ModelMeshes& meshes = Meshes(false);
    // Called for its effect: it refreshes m_Wearer for NodeFor.
    Wearer();
    for (int joint = 0; joint < std::ssize(meshes.joints); ++joint) {
        Mat4 fromModel;
        const Node* node = NodeFor(joint, fromModel);
        if (!node) continue;
        const Mat4 matrix = node->WorldMatrix() * fromModel;
        for (const Mesh* mesh : {&meshes.joints[joint].solid, &meshes.joints[joint].blended}) {
            for (const MeshVertex& vertex : mesh->vertices) {
                // Additive parts are left out, so that a glow does not count as part of the shape.
                if (!vertex.IsAdditive()) points.push_back(Vec3(matrix * Vec4(vertex.position, 1)));
            }
        }
    }
    return points;
}

std::vector<Vec3> Model::PosedCorners() {
    std::vector<Vec3> corners;
    if (!m_Data || !Self().IsActive()) return corners;
    const ModelMeshes& meshes = Meshes(false);
    Wearer();
    for (int joint = 0; joint < std::ssize(meshes.joints); ++joint) {
        const MeshBounds& box = meshes.jointBounds[joint];
        Mat4 fromModel;
        const Node* node = box.IsEmpty() ? nullptr : NodeFor(joint, fromModel);
        if (!node) continue;
        const Mat4 matrix = node->WorldMatrix() * fromModel;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose the sides: 5 is binary 101, so high x, low y, high z.
            const Vec3 point((corner & 1 ? box.high : box.low).x, (corner & 2 ? box.high : box.low).y,
                             (corner & 4 ? box.high : box.low).z);
            corners.push_back(Vec3(matrix * Vec4(point, 1)));
        }
    }
    return corners;
}

Model* Model::Wearer() {
    if (!m_Data->isWorn) return nullptr;
    // The last answer holds as long as this node is still somewhere below that model.
    if (m_Wearer && Self().IsWithin(m_Wearer->Self())) return m_Wearer.Get();
    m_Wearer = nullptr;
    for (Node* node = Self().ParentPointer(); node && !m_Wearer; node = node->ParentPointer()) {
        const Ref<Model> model = node->GetComponent<Model>();
        // A worn model has no joints, so the search passes over it to the one that carries both.
        if (model && !model->m_Joints.empty()) m_Wearer = model;
    }
    return m_Wearer.Get();
}

/// The node that carries a joint's shapes, or null when they are hidden; `fromModel` takes them into its space.
Node* Model::NodeFor(int joint, Mat4& fromModel) {
    const Model* owner = m_Data->isWorn ? m_Wearer.Get() : this;
    if (!owner) {
        // Worn by nobody, it is shown at its own node, and no root joint is there to apply the
        // rank's scale.
        fromModel = glm::scale(Mat4(1), Vec3(m_Data->ScaleAt(m_Rank)));
        return &Self();
    }
    // A joint that the wearer lacks falls back to the wearer's root.
    if (owner != this) joint = std::max(owner->m_Data->FindJoint(m_Data->joints[joint].name), 0);
    // The wearer's pivot is used, so worn shapes have to be modelled in the wearer's space: a
    // point at height 1.6 on a joint with its pivot at 1.5 ends 0.1 above the node.
    fromModel = glm::translate(Mat4(1), -owner->m_Data->joints[joint].pivot);
    Node* node = owner->m_Joints[joint].Get();
    return node && node->IsActive() ? node : nullptr;
}

// A running flash goes before the warning, whose alpha swings between 0.5 and 1. Zero alpha means
// no flash.
Color Model::Flash() const {
    if (m_Material.flash > 0) return m_Material.flashColor.WithAlpha(Clamp01(m_Material.flash));
    if (m_Material.shader != Material::WARNING) return {0, 0, 0, 0};
    return WARNING_COLOR.WithAlpha(0.75f + 0.25f * static_cast<float>(std::sin(Time::Now() * WARNING_THROB)));
}

void Model::Draw(DrawList& list) {
    if (!m_Data || m_Material.tint.a <= 0) return;
    // Comes before the culling of the body, as a shadow can be in view while its model is not.
    DrawShadow(list);
    const ModelMeshes& meshes = Meshes(list.GetView().detail == MeshDetail::CLOSE);
    const Model* wearer = Wearer();
    Mat4 fromModel;
    const Node* root = NodeFor(0, fromModel);
    if (!root) return;
    // Done before the test for empty bounds, so that a model made only of pictures still shows.
    if (!m_Material.texture.empty()) DrawPictures(list);
    if (meshes.bounds.IsEmpty()) return;
    const Vec3 center = root->TransformPoint(fromModel * Vec4(meshes.bounds.Center(), 1));
    // Half the diagonal reaches round the box. fromModel[0][0] is 1 on a joint and the rank's
    // scale when a worn model has no wearer.
    const float radius = Length(meshes.bounds.Size()) / 2 * LargestScale(*root) * fromModel[0][0];
    if (!list.GetView().Sees(center, radius * CULLING_SLACK)) return;

    // A flash set on the worn model itself wins; otherwise it flashes with its wearer. Tints
    // multiply, so gear fades along with whoever wears it.
    const Color flash = wearer && m_Material.flash <= 0 ? wearer->Flash() : Flash();
    const Color tint = wearer ? m_Material.tint * wearer->m_Material.tint : m_Material.tint;
    for (int joint = 0; joint < std::ssize(meshes.joints); ++joint) {
        const MeshPair& pair = meshes.joints[joint];
        if (pair.solid.IsEmpty() && pair.blended.IsEmpty()) continue;
        if (const Node* node = NodeFor(joint, fromModel)) {
            list.AddMeshes(pair, MeshInstance(node->DrawMatrix() * fromModel, tint, flash));
        }
    }
}

void Model::DrawShadow(DrawList& list) const {
    // A worn model has no joints and so casts no shadow of its own.
    const Node* root = m_Joints.empty() ? nullptr : m_Joints[0].Get();
    if (!root || !root->IsActive() || m_Data->shadow * m_ShadowScale <= 0) return;
    const float radius = m_Data->shadow * m_ShadowScale * LargestScale(*root) * SHADOW_SPREAD;
    const Vec3 position = root->DrawPosition();
    const Vec3 center = WithY(position, SHADOW_HEIGHT);
    // Nothing is drawn once the root is more than a radius below the ground.
    if (position.y < -radius || !list.GetView().Sees(center, radius)) return;
    // At height 4 with a tint alpha of 0.5 this is 0.5 / 2 = 0.25. Below the ground the height
    // counts as 0, which keeps the divisor at 1 or more.
    const float strength = m_Material.tint.a / (1 + std::max(position.y, 0.0f) / SHADOW_FADE_HEIGHT);
    list.Effects("fx:shadow", DrawList::SHADOW_ORDER, false)
        .AddQuad(center, Axis::RIGHT * radius, Axis::FORWARD * radius,
                 EffectBatch::Pack(SHADOW_COLOR.WithAlpha(SHADOW_COLOR.a * strength), false));
}

void Model::DrawPictures(DrawList& list) {
    for (const ModelShape& shape : m_Data->shapes) {
        Mat4 fromModel;
        const Node* node = shape.kind == Primitive::PICTURE ? NodeFor(shape.joint, fromModel) : nullptr;
        if (!node || !shape.IsInRank(m_Rank)) continue;
        // A picture faces +Z, so its viewer has the model's -X on the right.
        const Mat4 matrix = node->DrawMatrix() * fromModel * shape.placement;
        // The quad takes its centre and two half axes: a picture of 2 by 1 reaches 1 along -X and
        // 0.5 along Y, each way.
        list.Effects(m_Material.texture, 0, false)
            .AddQuad(matrix[3], matrix[0] * shape.size.x * -0.5f, matrix[1] * shape.size.y * 0.5f,
                     EffectBatch::Pack(m_Material.tint, false));
    }
}

}  // namespace qv

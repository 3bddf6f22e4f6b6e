/*
 * Runs two separate visibility tests each frame. The first asks every camera about the model's
 * bounds and reports changes through OnBecameVisible and OnBecameInvisible. The second asks the
 * main camera about the collider and switches the model on or off. They meet in the model's
 * enabled state, which the second sets and the first reads a frame later.
 */
#include "dev/scripts/VisibleTest.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/models/Mesh.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/world/Collider.h"

namespace qv {

REGISTER_COMPONENT(VisibleTest);

void VisibleTest::Describe(Fields& fields) {
    fields("IsVisible", IsVisible);
}

void VisibleTest::OnUpdate() {
    // Drawing tells no component what it drew, so the cameras are asked once a frame instead.
    const bool isSeen = IsSeenByAnyCamera();
    // Only a change is reported; m_WasSeen starts false, so a model not yet seen says nothing.
    if (isSeen != m_WasSeen) {
        m_WasSeen = isSeen;
        isSeen ? OnBecameVisible() : OnBecameInvisible();
    }

    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> collider = GetComponent<Collider>();
    const Ref<Model> model = GetComponent<Model>();
    if (!camera || !collider || !model) return;
    const Shape shape = collider->WorldShape();
    const Vec2 reach = shape.Reach();
    // The shape gives half extents, hence the doubling; reach.y is the extent along Z.
    if (camera->Sees(shape.center, Vec3(reach.x, shape.halfHeight, reach.y) * 2.f)) {
        Log::Info("The object{}has appeared", Self().Name());
        model->SetEnabled(true);
    } else {
        model->SetEnabled(false);
    }
}

void VisibleTest::OnBecameVisible() {
    Log::Info("Visi");
    IsVisible = true;
}

void VisibleTest::OnBecameInvisible() {
    Log::Info("Invi");
    IsVisible = false;
}

bool VisibleTest::IsSeenByAnyCamera() const {
    const Ref<Model> model = GetComponent<Model>();
    // A model switched off by OnUpdate counts as unseen, even inside a view.
    if (!model || !model->IsEnabled()) return false;
    const MeshBounds bounds = model->Bounds();
    // Empty bounds are tested as a point at the node's own position.
    const Vec3 center = bounds.IsEmpty() ? Position() : bounds.Center();
    const Vec3 size = bounds.IsEmpty() ? Vec3(0) : bounds.Size();
    for (const Ref<Camera>& camera : Node::FindAll<Camera>()) {
        if (camera->Sees(center, size)) return true;
    }
    return false;
}

}  // namespace qv

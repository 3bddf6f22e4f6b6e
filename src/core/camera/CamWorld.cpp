/*
 * Moves its node towards the viewpoint picked by WorldID on each update, while the button picks
 * the next one and restarts the timer that drives the glide.
 */
#include "core/camera/CamWorld.h"

#include "engine/scene/Time.h"

namespace qv {

REGISTER_COMPONENT(CamWorld);

void CamWorld::Describe(Fields& fields) {
    fields("Worlds", Worlds);
    fields("WorldID", WorldID);
    fields("MoveSpeed", MoveSpeed);
}

void CamWorld::Expose(Operations& operations) {
    operations("WorldButton", [this] { WorldButton(); });
}

void CamWorld::OnUpdate() {
    timer += Time::Delta();
    MoveToNextWorld(WorldID);
}

void CamWorld::MoveToNextWorld(int index) {
    const Node& viewpoint = *Worlds.at(index);
    // Blends from the current place, not the starting one, so the glide runs ahead of linear
    // progress.
    const float progress = Clamp01(timer * MoveSpeed);
    Self().SetPosition(Lerp(Position(), viewpoint.Position(), progress));
    Self().SetRotation(Slerp(Self().Rotation(), viewpoint.Rotation(), progress));
}

void CamWorld::WorldButton() {
    timer = 0;
    if (WorldID < std::ssize(Worlds)) ++WorldID;
    // With three worlds the index runs 0, 1, 2, 0.
    if (WorldID == std::ssize(Worlds)) WorldID = 0;
}

}  // namespace qv

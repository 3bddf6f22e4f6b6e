#include "core/camera/CameraFollower.h"

#include "engine/scene/Time.h"

namespace qv {
namespace {

// A room shorter than the view has its bounds crossed, which std::clamp does not allow.
float Within(float value, float min, float max) {
    if (value < min) return min;
    return value > max ? max : value;
}

}  // namespace

REGISTER_COMPONENT(CameraFollower);

void CameraFollower::Describe(Fields& fields) {
    fields("target", target);
    fields("helpCameraFollowFaster", helpCameraFollowFaster);
    fields("CamZOffeset", CamZOffeset);
    fields("minX", minX);
    fields("maxX", maxX);
    fields("minZ", minZ);
    fields("maxZ", maxZ);
}

void CameraFollower::OnFixedUpdate() {
    if (!target) return;
    const Vec3 followed = target->Position();
    const Vec3 goal(Within(followed.x, minX, maxX), Position().y, Within(followed.z - CamZOffeset, minZ, maxZ));
    Self().SetPosition(Lerp(Position(), goal, Time::Delta() * helpCameraFollowFaster));
}

}  // namespace qv

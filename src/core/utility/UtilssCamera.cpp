/*
 * Relates positions to the main camera, which must exist at each call. The sizes double one
 * corner's coordinates, which assumes a view centred on the origin.
 */
#include "core/utility/Utilss.h"

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace qv::Utilss {
namespace {

constexpr float REACH_SIDEWAYS = 5;
constexpr float REACH_UP = 9;

Vec3 TopRightCorner() {
    return Camera::Main()->ScreenToWorldPoint({Engine::Get<Display>().Size().x, 0, 0});
}

}  // namespace

Vec3 ClampCamera(Vec3 position) {
    const Vec3 camera = Camera::Main()->Position();
    // With the camera at x = 2, x stays between -3 and 7; y has no lower limit.
    return {std::clamp(position.x, camera.x - REACH_SIDEWAYS, camera.x + REACH_SIDEWAYS),
            std::min(position.y, camera.y + REACH_UP), position.z};
}

float GetScreenToWorldHeight() {
    return 2 * TopRightCorner().y;
}

float GetScreenToWorldWidth() {
    return 2 * TopRightCorner().x;
}

}  // namespace qv::Utilss

#pragma once

#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;

/// A reward's icon that flies across the screen to its counter, says it has arrived and goes back to its pool.
class Flyer final : public Component {
public:
    using FlyerCallback = Action;

    void Describe(Fields& fields) override;

    void SetSprite(const std::string& sprite);
    /// A hop off to a random side, then straight on to the target. The last three say nothing to it.
    void FlyToTargetOneSide(Vec3 target, FlyerCallback callback, bool rotate, int side, float scaleTo);
    /// A hop of up to `range`, a pause, an optional spin and a swoop on to the target.
    void FlyToTargetEXP(Vec3 target, FlyerCallback callback, bool rotate, int side, float scaleTo, float range,
                        float flyTime1);
    /// Bends on its way, as if thrown.
    void FlyToTargetType1(Vec3 target, FlyerCallback callback);
    /// A wavy, spinning path; the icon stays where it lands.
    Routine FlyToTarget(Vec3 target, FlyerCallback callback);
    /// An arc into a bottle; the icon stays where it lands.
    Routine FlyToBottle(Vec3 target, float time);

private:
    Routine OneSide(Vec3 target, FlyerCallback callback);
    Routine Exp(Vec3 target, FlyerCallback callback, bool rotate, float range, float flyTime1);
    Routine Type1(Vec3 target, FlyerCallback callback);
    Routine Arrive(FlyerCallback callback);

    Ref<Image> m_Image;
};

}  // namespace qv

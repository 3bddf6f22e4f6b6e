#pragma once

#include "combat/enemies/WarningMark.h"

namespace qv {

/// A mark on the floor that shows, for a while, where a boss's blow will land: a disc for a leap, a lane for a
/// dash. It is only a look, and goes back to its pool when its time is up.
class BossWarning final : public WarningMark {
public:
    static constexpr const char* CIRCLE = "BossWarningCircle";
    static constexpr const char* LANE = "BossWarningLane";

    /// Empty when the templates are missing.
    static Ref<BossWarning> ShowCircle(Vec3 center, float radius, float seconds);
    /// The lane ends at the first wall or pool between the two points.
    static Ref<BossWarning> ShowLane(Vec3 from, Vec3 to, float width, float seconds);

    void OnUpdate() override;
    void Hide();
    /// The boss itself comes down or dashes there, so the camera keeps the mark with it.
    bool IsFramedAnywhere() const override { return true; }

    float m_TimeLeft = 0;

private:
    static Ref<BossWarning> Take(const char* name, Vec3 position, float seconds);
};

}  // namespace qv

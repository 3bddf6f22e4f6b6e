#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace qv {

/// A mark on the floor that shows, for a while, where a boss's blow will land: a disc for a leap, a lane for a
/// dash. It is only a look, and goes back to its pool when its time is up.
class BossWarning final : public Component {
public:
    static constexpr const char* CIRCLE = "BossWarningCircle";
    static constexpr const char* LANE = "BossWarningLane";

    /// Empty when the templates are missing.
    static Ref<BossWarning> ShowCircle(Vec3 center, float radius, float seconds);
    /// The lane ends at the first wall or pool between the two points.
    static Ref<BossWarning> ShowLane(Vec3 from, Vec3 to, float width, float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Hide();
    /// The farthest points of the mark on the floor, either way along and across it.
    std::array<Vec3, 4> Edges() const;

    float m_TimeLeft = 0;

private:
    static Ref<BossWarning> Take(const char* name, Vec3 position, float seconds);
};

}  // namespace qv

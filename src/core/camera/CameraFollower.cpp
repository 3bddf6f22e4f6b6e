#include "core/camera/CameraFollower.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

/// How far the framing looks for a place, either way from the plain one.
constexpr float SEARCH_REACH = 25;
constexpr int SEARCH_STEPS = 24;
constexpr float DRAW_BACK_STEP = 0.05f;
/// How fast the rig may be carried to keep a boss and the hero in view, in metres a second.
constexpr float CARRY_SPEED = 12;
/// The target and m_KeepInView, which the rig is carried to keep in view.
constexpr size_t MUST_TIERS = 2;
/// Those and m_KeepInViewIfRoom, for which it draws back as far as m_MaxDrawBackIfRoom.
constexpr size_t DRAWN_TIERS = 3;
/// How long the camera stays drawn back once the framing needs less, so that a boss's blows coming and going, or its
/// limbs reaching out and in, do not make the picture breathe in and out with them.
constexpr float DRAW_BACK_HOLD = 1;

// A room shorter than the view has its bounds crossed, which std::clamp does not allow.
float Within(float value, float min, float max) {
    if (value < min) return min;
    return value > max ? max : value;
}

/// Where a falling function of s comes down to `value`, between s - SEARCH_REACH and s + SEARCH_REACH.
template <typename Function>
float Crossing(Function falling, float value, float s) {
    float low = s - SEARCH_REACH, high = s + SEARCH_REACH;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (falling(middle) > value ? low : high) = middle;
    }
    return (low + high) / 2;
}

/// Beyond any room.
constexpr float FAR_AWAY = 1e9f;

/// The lowest and the highest value that keeps each of the points in: empty when they cross.
struct Span {
    float low = -FAR_AWAY, high = FAR_AWAY;

    bool IsOpen() const { return low <= high; }
    void Keep(const Span& other) {
        low = std::max(low, other.low);
        high = std::min(high, other.high);
    }
    float Nearest(float wanted) const { return IsOpen() ? Within(wanted, low, high) : (low + high) / 2; }
};

/// The value nearest `wanted` within the first span, then, as far as that allows, within the second, and so on.
template <size_t N>
float NearestKeeping(const std::array<Span, N>& spans, float wanted) {
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) wanted = span->Nearest(wanted);
    return wanted;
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
    fields("m_MaxDrawBack", m_MaxDrawBack);
    fields("m_MaxDrawBackIfRoom", m_MaxDrawBackIfRoom);
}

void CameraFollower::OnCreate() {
    m_Height = Position().y;
    m_Lens = Self().GetComponentInChildren<Camera>();
}

void CameraFollower::OnFixedUpdate() {
    if (!target) return;
    Rect keeping;
    const float share = Time::Delta() * helpCameraFollowFaster;
    float needed = 1;
    const Vec3 goal = Goal(&keeping, share, m_HeldDrawBack, &needed);
    if (needed >= m_HeldDrawBack) {
        m_HeldDrawBack = needed;
        m_HoldLeft = DRAW_BACK_HOLD;
    } else if ((m_HoldLeft -= Time::Delta()) <= 0) {
        m_HeldDrawBack = needed;
    }
    Vec3 next = Lerp(Position(), goal, share);
    // Easing after a boss or a hero on the move would stay a little behind them, and so let them out of the picture:
    // the rig is carried as far as keeps them in, only not faster than a pan can be followed.
    const Vec3 inside(Within(next.x, keeping.min.x, keeping.max.x), next.y,
                      Within(next.z, keeping.min.y, keeping.max.y));
    Self().SetPosition(MoveTowards(next, inside, CARRY_SPEED * Time::Delta()));
}

void CameraFollower::JumpToGoal() {
    m_KeepInView.clear();
    m_KeepInViewIfRoom.clear();
    m_KeepInViewIfMoreRoom.clear();
    m_HeldDrawBack = 1;
    m_HoldLeft = 0;
    if (target) Self().SetPosition(Goal());
}

Vec3 CameraFollower::Goal(Rect* keeping, float share, float atLeast, float* needed) const {
    const Vec3 followed = target->Position();
    const Vec3 plain(Within(followed.x, minX, maxX), m_Height, Within(followed.z - CamZOffeset, minZ, maxZ));
    if (keeping) *keeping = {Vec2(-FAR_AWAY), Vec2(FAR_AWAY)};
    if ((m_KeepInView.empty() && m_KeepInViewIfRoom.empty() && m_KeepInViewIfMoreRoom.empty()) || !m_Lens) return plain;

    // The target, what is to be seen with it, and what is seen if there is room: the later ones give way first, so
    // that the player never loses the hero.
    const std::array<std::span<const Vec3>, 4> tiers{std::span(&followed, 1), std::span(m_KeepInView),
                                                     std::span(m_KeepInViewIfRoom), std::span(m_KeepInViewIfMoreRoom)};
    // Where a point falls on the picture from the rig placed at `rig`: the lens moves with the rig, and only by it.
    const Mat4 toClip = m_Lens->WorldToClip();
    const Vec3 here = Position();
    const auto seen = [&](const Vec3& point, const Vec3& rig) {
        const Vec4 clip = toClip * Vec4(point - (rig - here), 1);
        return clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
    };
    // The camera keeps its slope: drawing back moves it up and back from the spot in view by the same share.
    const float plainLook = plain.z + CamZOffeset;
    const auto rig = [&](float x, float look, float drawBack) {
        return Vec3(x, m_Height * drawBack, look - CamZOffeset * drawBack);
    };
    // Moving the camera on along z or x carries a point back down or across the picture.
    const auto spanAlong = [&](const Vec3& point, float drawBack) {
        const auto up = [&](float look) { return seen(point, rig(plain.x, look, drawBack)).y; };
        return Span{Crossing(up, m_ClearArea.max.y, plainLook), Crossing(up, m_ClearArea.min.y, plainLook)};
    };
    const auto spanAcross = [&](const Vec3& point, float look, float drawBack) {
        const auto right = [&](float x) { return seen(point, rig(x, look, drawBack)).x; };
        return Span{Crossing(right, m_ClearArea.max.x, plain.x), Crossing(right, m_ClearArea.min.x, plain.x)};
    };
    // At one distance: the place that keeps in as many tiers as it can, and how many.
    struct Framing {
        Vec3 goal;
        size_t kept = 0;
        Rect keeping;
        float drawBack = 1;
    };
    const auto frameAt = [&](float drawBack) {
        std::array<Span, tiers.size()> along, across;
        Span all;
        for (size_t tier = 0; tier < tiers.size(); ++tier) {
            for (const Vec3& point : tiers[tier]) all.Keep(spanAlong(point, drawBack));
            along[tier] = all;
        }
        const float look = NearestKeeping(along, plainLook);
        all = {};
        for (size_t tier = 0; tier < tiers.size(); ++tier) {
            for (const Vec3& point : tiers[tier]) all.Keep(spanAcross(point, look, drawBack));
            across[tier] = all;
        }
        Framing framing{rig(NearestKeeping(across, plain.x), look, drawBack)};
        framing.drawBack = drawBack;
        while (framing.kept < tiers.size() && along[framing.kept].IsOpen() && across[framing.kept].IsOpen())
            ++framing.kept;
        // The target alone always fits. The rig is carried to keep in only what must be seen: what is kept if
        // there is room comes and goes with the boss's turns and clips, and the easing brings it in smoothly.
        const size_t last = std::min(std::max<size_t>(framing.kept, 1), MUST_TIERS) - 1;
        const Vec3 low = rig(across[last].low, along[last].low, drawBack);
        const Vec3 high = rig(across[last].high, along[last].high, drawBack);
        framing.keeping = {{low.x, low.z}, {high.x, high.z}};
        return framing;
    };
    // The nearest distance that keeps the most; when nothing beyond the target fits, the farthest, which shows most.
    // Past m_MaxDrawBack it goes on only until what is drawn fits.
    Framing best, farthest;
    const float farthestDrawBack = std::max(m_MaxDrawBack, m_MaxDrawBackIfRoom);
    for (float drawBack = 1; drawBack <= farthestDrawBack + DRAW_BACK_STEP / 2; drawBack += DRAW_BACK_STEP) {
        if (drawBack > m_MaxDrawBack + DRAW_BACK_STEP / 2 && best.kept >= DRAWN_TIERS) break;
        farthest = frameAt(drawBack);
        if (farthest.kept == tiers.size()) break;
        if (farthest.kept > best.kept) best = farthest;
    }
    Framing chosen = farthest.kept == tiers.size() || best.kept <= 1 ? farthest : best;
    if (needed) *needed = chosen.drawBack;
    if (chosen.drawBack < atLeast) {
        const Framing held = frameAt(atLeast);
        if (held.kept >= chosen.kept) chosen = held;
    }
    if (keeping) {
        // The rig climbs to that distance as it eases, and sees less on the way: what keeps them in is reckoned from
        // the height that it will have after this step, for no more than the goal keeps.
        const float height = Lerp(here.y, chosen.goal.y, share);
        const Framing there = m_Height > 0 ? frameAt(height / m_Height) : chosen;
        *keeping = there.kept <= chosen.kept ? there.keeping : chosen.keeping;
    }
    return chosen.goal;
}

}  // namespace qv

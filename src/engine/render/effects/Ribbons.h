#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace qv {

/// Base of lines and trails: a band along some points that turns its face to the camera.
class Ribbon : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnBuild() override;

    /// Both widths at once.
    void SetWidth(float width) { m_StartWidth = m_EndWidth = width; }

    /// In content, "m_Width" sets both.
    float m_StartWidth = 0.2f;
    float m_EndWidth = 0.2f;
    Color m_StartColor;
    Color m_EndColor;
    /// The width of a white-hot line down the middle, as a share of the whole.
    float m_Core = 0;
    /// The length that the sprite covers before it repeats; 0 stretches it over the whole.
    float m_TileLength = 0;
    /// Lies flat instead of facing the camera.
    bool m_IsFlat = false;
    int m_Order = 0;

protected:
    Ribbon();

    void DrawAlong(DrawList& list, std::span<const Vec3> points) const;
};

/// A line through points that code sets: a beam, a bolt, an aiming aid.
class LineRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return m_Positions.at(index); }
    void SetPosition(int index, Vec3 position) { m_Positions.at(index) = position; }

    std::vector<Vec3> m_Positions{2};
    /// The positions are in the node's space instead of the world's.
    bool m_IsLocal = false;
};

/// A band that follows its node and dies away behind it. The start is the end at the node.
class TrailRenderer final : public Ribbon {
public:
    TrailRenderer();

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

    void Clear() { m_Marks.clear(); }
    int PositionCount() const { return static_cast<int>(m_Marks.size()); }

    /// Seconds that a place stays in the trail.
    float m_Time = 0.2f;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    /// Newest first.
    std::deque<Mark> m_Marks;
};

}  // namespace qv

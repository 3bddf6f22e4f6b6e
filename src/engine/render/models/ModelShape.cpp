/*
 * Makes the triangles of a single shape. Tessellate sets up a Tessellator for one call, which
 * first collects points and triangles for the shape's kind, then tapers them, then colours them
 * into a Mesh. Many kinds lay down rows of points that Stitch joins and Fan closes; the round ones
 * describe an outline and let Revolve sweep it round the Y axis. Detail and scale decide how many
 * points are used and whether small bevels are kept, but do not resize the shape. Stitching often
 * starts from point 0, so a kind's first surface must find the point list empty.
 */
#include "engine/render/models/ModelShape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>

namespace qv {

namespace {

constexpr float TURN = glm::two_pi<float>();
constexpr float QUARTER = glm::half_pi<float>();
// Equals a bend of about 52 degrees: the 45 degree corners of an octagon are smoothed, the 60
// degree ones of a hexagon stay sharp.
constexpr float CREASE_COSINE = 0.62f;
constexpr float BOX_ROUNDING = 0.22f;
constexpr float RIM_ROUNDING = 0.12f;
constexpr float TILE_BEVEL = 0.04f;
constexpr float UNSEEN_BEVEL = 0.018f;
constexpr float GEM_GIRDLE = 0.12f;
constexpr int GEM_SIDES = 5;

// The fallback keeps coinciding points from dividing by zero and spreading NaN into the normals.
glm::vec3 UnitOr(glm::vec3 vector, glm::vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from `from` to `to`: outwards on an outline that runs anticlockwise.
glm::vec2 EdgeNormal(glm::vec2 from, glm::vec2 to) {
    // From (0, 0) to (1, 0) this gives (0, -1).
    return UnitOr({to.y - from.y, from.x - to.x, 0}, {1, 0, 0});
}

struct Point {
    glm::vec3 position;
    glm::vec3 normal;
    float blend = -1;  ///< place in the colour gradient; negative takes it from the height
    float alpha = 1;
};

/// A point of an outline with the direction that the surface faces there.
struct OutlinePoint {
    glm::vec2 position;
    glm::vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

/// Gives normals to a polyline: gentle bends are smooth, sharp ones get a point for each side.
Outline WithNormals(const std::vector<glm::vec2>& points, bool isClosed) {
    Outline outline;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        glm::vec2 before = EdgeNormal(points[(i + count - 1) % count], points[i]);
        glm::vec2 after = EdgeNormal(points[i], points[(i + 1) % count]);
        // The ends of an open line have one real edge, so its normal stands in for the missing
        // one.
        if (!isClosed && i == 0) before = after;
        if (!isClosed && i + 1 == count) after = before;
        if (glm::dot(before, after) > CREASE_COSINE) {
            outline.push_back({points[i], glm::normalize(before + after)});
        } else {
            outline.push_back({points[i], before});
            outline.push_back({points[i], after});
        }
    }
    return outline;
}

// Adds steps + 1 points, both ends included; `steps` must be at least 1. With a radius of 0 the
// points coincide while their normals still turn, which AddCylinder uses for sharp rims.
void AddArc(Outline& outline, glm::vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        const glm::vec2 normal(std::cos(angle), std::sin(angle));
        outline.push_back({center + normal * radius, normal});
    }
}

std::vector<glm::vec2> Anticlockwise(std::vector<glm::vec2> points) {
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise polygon: (0, 0), (0, 1), (1, 1)
    // gives -1 and is reversed.
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<glm::ivec3> Triangulate(const std::vector<glm::vec2>& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::ivec3> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const glm::ivec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
        const glm::vec2 a = polygon[ear.x], b = polygon[ear.y], c = polygon[ear.z];
        // A corner can be clipped if it bends outwards and no remaining point lies in its triangle
        // or on its border. Points at the same place as one of the three corners are let through,
        // or a repeated point would block its own ear.
        const bool isBlocked = Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, [&](int other) {
                                   const glm::vec2 p = polygon[other];
                                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                                          Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
                               });
        // An outline that crosses itself has no ear left: clip anyway rather than loop for ever.
        if (isBlocked && ++misses <= left.size()) continue;
        misses = 0;
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return triangles;
}

/// Turns one shape into points and triangles.
class Tessellator {
public:
    Tessellator(const ModelShape& shape, MeshDetail detail, float scale)
        : m_Shape(shape), m_Half(shape.size * 0.5f), m_IsClose(detail == MeshDetail::CLOSE), m_Scale(scale) {}

    // Taper must run before Paint, which copies the points into the mesh and takes the normals of
    // faceted shapes from their final positions.
    Mesh Build(glm::vec4 bottom, glm::vec4 top) {
        AddSurface();
        Taper();
        return Paint(bottom, top);
    }

private:
    void AddSurface() {
        switch (m_Shape.kind) {
            case Primitive::BOX: return AddBox();
            case Primitive::TILE: return AddTile();
            case Primitive::BALL: return AddBall(-QUARTER);
            case Primitive::DOME: return AddBall(0);
            case Primitive::CYLINDER: return AddCylinder(Rounding(RIM_ROUNDING));
            // The largest radius that fits: a tall pill ends in half balls, while one wider than
            // it is high keeps flat discs at the top and bottom.
            case Primitive::PILL: return AddCylinder(std::min(m_Half.x, m_Half.y));
            // These profiles are (radius, height) pairs from the bottom of the axis to its top.
            // Running that way makes EdgeNormal point outwards.
            case Primitive::CONE: return AddPointed({{0, -m_Half.y}, {m_Half.x, -m_Half.y}, {0, m_Half.y}});
            case Primitive::GEM: return AddPointed({{0, -m_Half.y}, {m_Half.x, m_Half.y * GEM_GIRDLE}, {0, m_Half.y}});
            case Primitive::RING: return AddRing();
            case Primitive::LATHE: return AddLathe();
            case Primitive::SLAB: return AddSlab();
            case Primitive::TUBE: return AddTube();
            case Primitive::QUAD: return AddFace({0, 0, 0}, {m_Half.x, 0, 0}, {0, 0, m_Half.z}, {0, 1, 0});
            case Primitive::BLOT: return AddBlot();
            // Adds no points, so the mesh comes out empty.
            case Primitive::PICTURE: return;
        }
    }

    /// A circle's error shrinks with the square of its sides, so they grow with the root of its size.
    int Sides(float diameter) const {
        // An authored count overrules both the detail and the size.
        if (m_Shape.sides > 0) return m_Shape.sides;
        if (m_Shape.kind == Primitive::GEM) return GEM_SIDES;
        const float root = std::sqrt(diameter * m_Scale);
        // With diameter times scale at 0.25 the root is 0.5, which gives 20 sides close up and 6
        // from afar. The results are even and stay within 12 to 36 and 6 to 28.
        return 2 * (m_IsClose ? std::clamp(static_cast<int>(root * 20), 6, 18)
                              : std::clamp(static_cast<int>(root * 7.5f), 3, 14));
    }

    // The number of steps for a rounded quarter turn, at least 1 as AddArc needs. A seen radius of
    // 0.04 gets 2 close up and 1 from afar.
    int QuarterSteps(float radius) const {
        const float seen = radius * m_Scale;
        if (m_IsClose) return std::clamp(static_cast<int>(std::sqrt(seen) * 13), 1, 7);
        return seen < 0.11f ? 1 : seen < 0.35f ? 2 : 3;
    }

    // A negative `round` asks for the default, a share of the thinnest side: 0.088 for a box 0.4
    // thick with a share of 0.22. Half the thinnest side is the limit, so what is left inside the
    // rounding cannot turn negative. From afar, a bevel too small to see becomes 0.
    float Rounding(float share) const {
        const float least = std::min({m_Half.x, m_Half.y, m_Half.z});
        const float radius = std::min(m_Shape.round < 0 ? least * 2 * share : m_Shape.round, least);
        return !m_IsClose && radius * m_Scale < UNSEEN_BEVEL ? 0 : radius;
    }

    int Next() const { return static_cast<int>(m_Points.size()); }

    /// Joins the points added since `first`, as rows of `columns`.
    void Stitch(int first, int columns, bool wraps) {
        // Stops when no full row follows. Three rows of 4 points make 16 triangles if they wrap
        // and 12 if they do not; wrapping joins the last column to the first.
        for (int row = first; row + 2 * columns <= Next(); row += columns) {
            for (int i = 0; i < columns - (wraps ? 0 : 1); ++i) {
                const int a = row + i, b = row + (i + 1) % columns;
                m_Triangles.emplace_back(a, b, b + columns);
                m_Triangles.emplace_back(a, b + columns, a + columns);
            }
        }
    }

    // The points must lie one after another in the list and in order round the edge. They make
    // count - 2 triangles.
    void Fan(int first, int count) {
        for (int i = 1; i + 1 < count; ++i) m_Triangles.emplace_back(first, first + i, first + i + 1);
    }

    void AddFace(glm::vec3 center, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
        // `u` and `v` reach from the centre to the sides, so they are half the face's extent. The
        // face gets four points of its own, to keep its normal apart from its neighbours'.
        for (glm::vec3 corner : {-u - v, u - v, u + v, v - u}) m_Points.push_back({center + corner, normal});
        Fan(Next() - 4, 4);
    }

    /// Calls `add(corner, outwards)` round a rectangle with rounded corners in the XZ plane.
    template <class Add>
    static void RoundRectangle(glm::vec3 inner, int steps, Add add) {
        // The height of `inner` drops out here, so callers add their own. `add` runs 4 * (steps +
        // 1) times, which is the column count that Stitch needs. Neighbouring corners share a
        // direction but not a place, and the straight side spans the gap.
        constexpr glm::vec3 CORNERS[] = {{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= steps; ++i) {
                const float angle = QUARTER * static_cast<float>(corner * steps + i) / static_cast<float>(steps);
                add(inner * CORNERS[corner], glm::vec3(std::cos(angle), 0, std::sin(angle)));
            }
        }
    }

    void AddSharpBox() {
        const glm::mat3 axes(1);
        for (int axis = 0; axis < 3; ++axis) {
            for (float side : {-1.0f, 1.0f}) {
                AddFace(axes[axis] * m_Half * side, axes[(axis + 1) % 3] * m_Half, axes[(axis + 2) % 3] * m_Half,
                        axes[axis] * side);
            }
        }
    }

    void AddBox() {
        const float radius = Rounding(BOX_ROUNDING);
        // Without a radius, the rounded rows would blend normals across the sharp edges, so the
        // faces are made separately.
        if (radius <= 0) return AddSharpBox();
        const int steps = QuarterSteps(radius), columns = 4 * (steps + 1);
        const glm::vec3 inner = m_Half - radius;
        Outline edge;
        // This edge profile goes from facing down to facing outwards, then to facing up. Its x is
        // the distance out from the inner rectangle and its y the height.
        AddArc(edge, {0, -inner.y}, radius, -QUARTER, 0, steps);
        AddArc(edge, {0, inner.y}, radius, 0, QUARTER, steps);
        for (const auto& [position, normal] : edge) {
            RoundRectangle(inner, steps, [&](glm::vec3 corner, glm::vec3 out) {
                m_Points.push_back({corner + out * position.x + glm::vec3(0, position.y, 0),
                                    out * normal.x + glm::vec3(0, normal.y, 0)});
            });
        }
        Stitch(0, columns, true);
        // The first and last rows lie on the inner rectangle and face straight down and up, so
        // these fans fill the flat bottom and top.
        Fan(0, columns);
        Fan(Next() - columns, columns);
    }

    void AddTile() {
        // The default bevel is a fixed length, not a share of the size as in Rounding.
        const float bevel = m_Shape.round < 0 ? TILE_BEVEL : m_Shape.round;
        const glm::vec3 top(m_Half.x - bevel, m_Half.y, m_Half.z - bevel);
        for (const glm::vec3& level : {glm::vec3(m_Half.x, -m_Half.y, m_Half.z), top}) {
            // One step gives two points at the same corner, one for each side's normal, which
            // keeps the upright edges sharp. The sides lean in by the bevel over the full height,
            // and the normal tilts up to match.
            RoundRectangle(level, 1, [&](glm::vec3 corner, glm::vec3 out) {
                m_Points.push_back({corner + glm::vec3(0, level.y, 0),
                                    UnitOr(out * m_Shape.size.y + glm::vec3(0, bevel, 0), {0, 1, 0})});
            });
        }
        Stitch(0, Next() / 2, true);
        // Only the top is closed; a tile has no underside.
        AddFace({0, top.y, 0}, {top.x, 0, 0}, {0, 0, top.z}, {0, 1, 0});
    }

    /// Sweeps an outline (radius, height) round the Y axis, then stretches it. A part turn is centred on +Z.
    void Revolve(const Outline& outline, float diameter, glm::vec3 stretch) {
        const bool isWhole = m_Shape.arc >= 360;
        const float sweep = isWhole ? TURN : glm::radians(m_Shape.arc);
        // A part turn gets its share of the sides: 20 for the whole circle leave 5 for 90 degrees.
        // Fewer than 3 are not used.
        const int sides = std::max(3, static_cast<int>(std::round(static_cast<float>(Sides(diameter)) * sweep / TURN)));
        // An open sweep needs one more column, since its last does not meet its first.
        const int columns = isWhole ? sides : sides + 1;
        const float step = sweep / static_cast<float>(sides);
        // The half step turns the middle of a flat side towards +Z instead of a corner, so four
        // sides stand square to the axes.
        const float start = isWhole ? step / 2 : -sweep / 2;
        for (const auto& [position, normal] : outline) {
            for (int i = 0; i < columns; ++i) {
                const float angle = start + step * static_cast<float>(i);
                const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
                m_Points.push_back({(out * position.x + glm::vec3(0, position.y, 0)) * stretch,
                                    glm::normalize((out * normal.x + glm::vec3(0, normal.y, 0)) / stretch)});
            }
        }
        Stitch(0, columns, isWhole);
        if (isWhole) return;
        // Closes the two cut ends. Their points are copied so that they can face away from the
        // body, along the sweep.
        for (int end : {0, sides}) {
            const float angle = start + step * static_cast<float>(end);
            const glm::vec3 along = glm::vec3(std::cos(angle), 0, -std::sin(angle)) * (end == 0 ? -1.0f : 1.0f);
            const int rows = static_cast<int>(outline.size());
            for (int row = 0; row < rows; ++row) m_Points.push_back({m_Points[row * columns + end].position, along});
            Fan(Next() - rows, rows);
        }
    }

    float Width() const { return std::max(m_Shape.size.x, m_Shape.size.z); }
    // Outlines are measured along X, so an oval of size 2 by 1 squeezes Z by 0.5. The size in X
    // must not be 0.
    glm::vec3 Oval() const { return {1, 1, m_Half.z / m_Half.x}; }

    void AddBall(float from) {
        const bool isDome = from == 0;
        const float diameter = (Width() * 2 + std::max(Width(), m_Shape.size.y)) / 3;
        Outline outline;
        // The flat base, from the axis to the rim. With the arc above it, a dome's outline runs
        // from -0.5 to 0.5, which is why it is stretched by the full height and a ball by half of
        // it.
        if (isDome) outline = {{{0, -0.5f}, {0, -1}}, {{1, -0.5f}, {0, -1}}};
        // The arc spans half a circle for a ball and a quarter for a dome: 20 sides give 10 and 5
        // steps.
        const int steps = isDome ? std::max(2, (Sides(diameter) + 2) / 4) : std::max(3, Sides(diameter) / 2);
        AddArc(outline, {0, isDome ? -0.5f : 0}, 1, from, QUARTER, steps);
        Revolve(outline, diameter, {m_Half.x, isDome ? m_Shape.size.y : m_Half.y, m_Half.z});
    }

    void AddCylinder(float radius) {
        Outline outline{{{0, -m_Half.y}, {0, -1}}};
        const int steps = radius < m_Half.x ? QuarterSteps(radius) : std::max(2, Sides(Width()) / 4);
        // With no radius, one step leaves two points on the rim, one facing down and one outwards,
        // so the edge is sharp.
        AddArc(outline, {m_Half.x - radius, radius - m_Half.y}, radius, -QUARTER, 0, radius > 0 ? steps : 1);
        AddArc(outline, {m_Half.x - radius, m_Half.y - radius}, radius, 0, QUARTER, radius > 0 ? steps : 1);
        outline.push_back({{0, m_Half.y}, {0, 1}});
        Revolve(outline, Width(), Oval());
    }

    void AddPointed(const std::vector<glm::vec2>& profile) { Revolve(WithNormals(profile, false), Width(), Oval()); }

    void AddRing() {
        Outline outline;
        // The height is the thickness of the ring, and its outer edge reaches the full width. The
        // circle's last point repeats its first, which closes the surface without wrapping the
        // rows.
        AddArc(outline, {m_Half.x - m_Half.y, 0}, m_Half.y, 0, TURN,
               m_IsClose                    ? 12
               : m_Half.y * m_Scale < 0.07f ? 4
                                            : 6);
        Revolve(outline, Width(), Oval());
    }

    void AddLathe() {
        std::vector<glm::vec2> profile(m_Shape.points.begin(), m_Shape.points.end());
        // An open profile that stops short of the axis is led to it, so that the solid has a
        // bottom and a top. One that ends where it began is already closed and stays hollow. There
        // must be at least one point.
        if (profile.front().x > 0 && profile.front() != profile.back()) {
            profile.insert(profile.begin(), glm::vec2(0, profile.front().y));
        }
        if (profile.back().x > 0 && profile.front() != profile.back()) profile.emplace_back(0, profile.back().y);
        const float radius = std::ranges::max(profile, {}, [](glm::vec2 point) { return point.x; }).x;
        // Sorting the direction first makes the normals face outwards whichever way the profile
        // was authored. The points give the real measures, so there is no stretch.
        Revolve(WithNormals(Anticlockwise(profile), false), radius * 2, glm::vec3(1));
    }

    void AddSlab() {
        const auto polygon = Anticlockwise({m_Shape.points.begin(), m_Shape.points.end()});
        const float bevel = std::min(std::max(m_Shape.round, 0.0f), m_Half.z);
        std::vector<glm::vec2> face;
        for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
            const glm::vec2 before = EdgeNormal(polygon[(i + count - 1) % count], polygon[i]);
            const glm::vec2 after = EdgeNormal(polygon[i], polygon[(i + 1) % count]);
            // Moves the corner inwards until both its edges have shifted by the bevel; at a right
            // angle that is one bevel along each axis. The floor of 0.3 keeps very sharp corners
            // from shooting far across the face.
            face.push_back(polygon[i] - (before + after) * bevel / std::max(1 + glm::dot(before, after), 0.3f));
        }
        const Outline outline = WithNormals(polygon, true);
        for (float side : {-1.0f, 1.0f}) {
            const auto addBevel = [&] {
                for (const OutlinePoint& point : outline) {
                    // The outline holds sharp corners twice, so its indices differ from the
                    // polygon's and the corner is found by its place.
                    const auto index = std::ranges::find(polygon, point.position) - polygon.begin();
                    m_Points.push_back({{face[index], side * m_Half.z}, {0, 0, side}});
                }
            };
            // The bevel row comes first at the back and last at the front, so that the four rows
            // run steadily from -Z to +Z for Stitch.
            if (side < 0) addBevel();
            for (const auto& [position, normal] : outline) {
                m_Points.push_back({{position, side * (m_Half.z - bevel)}, {normal, 0}});
            }
            if (side > 0) addBevel();
        }
        Stitch(0, static_cast<int>(outline.size()), true);
        for (float side : {-1.0f, 1.0f}) {
            const int first = Next();
            for (glm::vec2 corner : face) m_Points.push_back({{corner, side * m_Half.z}, {0, 0, side}});
            // The faces may be concave, so a fan would not do. Cutting the polygon instead of the
            // smaller face is fine, as both have the same corners in the same order.
            for (glm::ivec3 triangle : Triangulate(polygon)) m_Triangles.push_back(triangle + first);
        }
    }

    /// A Catmull-Rom curve through the tube's points; w is the diameter.
    std::vector<glm::vec4> TubePath() const {
        const auto& points = m_Shape.points;
        const int last = static_cast<int>(points.size()) - 1;
        // Two points, or a `round` of exactly 0, give straight pieces.
        const int steps = last == 1 || m_Shape.round == 0 ? 1 : m_IsClose ? 6 : 2;
        std::vector<glm::vec4> path;
        for (int i = 0; i < last; ++i) {
            // At the ends, the missing neighbour is replaced by the end point itself. A tube needs
            // at least two points.
            const glm::vec4 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1];
            const glm::vec4 d = points[std::min(i + 2, last)];
            for (int step = 0; step < steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                const glm::vec4 cubic = 3.0f * (b - c) + d - a, square = 2.0f * a - 5.0f * b + 4.0f * c - d;
                path.push_back(b + 0.5f * t * (c - a + t * (square + t * cubic)));
                // The diameter is blended evenly instead, because the curve can overshoot the
                // values it passes through.
                path.back().w = glm::mix(b.w, c.w, t);
            }
        }
        // Each span stops short of its end, where the next begins, so the very last point is added
        // here.
        path.push_back(points.back());
        return path;
    }

    void AddTube() {
        const std::vector<glm::vec4> path = TubePath();
        const int sides = Sides(std::ranges::max(path, {}, [](glm::vec4 point) { return point.w; }).w);
        const int last = static_cast<int>(path.size()) - 1, capSteps = m_IsClose ? 3 : 1;
        glm::vec3 side(0);
        for (int i = 0; i <= last; ++i) {
            const glm::vec3 ahead = UnitOr(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)], {0, 1, 0});
            // Carrying the side vector along keeps the tube from twisting.
            side =
                UnitOr(side - ahead * glm::dot(side, ahead), UnitOr(glm::cross(ahead, glm::vec3(0, 1, 0)), {1, 0, 0}));
            // The first and last points get extra rings that shrink to a pole, at tilts of -90,
            // -60 and -30 degrees close up. These round caps reach half a diameter beyond the end
            // points and leave no hole to fill.
            for (int cap = i == 0 ? -capSteps : 0; cap <= (i == last ? capSteps : 0); ++cap) {
                const float tilt = QUARTER * static_cast<float>(cap) / static_cast<float>(capSteps);
                for (int s = 0; s < sides; ++s) {
                    const float angle = TURN * static_cast<float>(s) / static_cast<float>(sides);
                    const glm::vec3 out = side * std::cos(angle) + glm::cross(ahead, side) * std::sin(angle);
                    const glm::vec3 normal = out * std::cos(tilt) + ahead * std::sin(tilt);
                    m_Points.push_back({glm::vec3(path[i]) + normal * path[i].w * 0.5f, normal,
                                        static_cast<float>(i) / static_cast<float>(last)});
                }
            }
        }
        Stitch(0, sides, true);
    }

    void AddBlot() {
        const float least = std::min(m_Half.x, m_Half.z);
        // By default the fade takes up half the narrower side, so a square blot becomes a round
        // spot.
        const float fade = m_Shape.round < 0 ? least : std::min(m_Shape.round, least);
        const int steps = fade * m_Scale < 0.6f && !m_IsClose ? 2 : 4;
        // Pairs of the way through the fade and the alpha there. The first number also places the
        // ring in the colour gradient, from the bottom colour inside to the top colour at the rim.
        constexpr glm::vec2 FALLOFF[] = {{0, 1}, {0.3f, 0.72f}, {0.68f, 0.18f}, {1, 0}};
        for (glm::vec2 ring : FALLOFF) {
            RoundRectangle(m_Half - fade, steps, [&](glm::vec3 corner, glm::vec3 out) {
                m_Points.push_back({corner + out * fade * ring.x, {0, 1, 0}, ring.x, ring.y});
            });
        }
        Stitch(0, 4 * (steps + 1), true);
        Fan(0, 4 * (steps + 1));
    }

    /// The lowest height and the distance from there to the highest.
    glm::vec2 HeightSpan() const {
        MeshBounds bounds;
        for (const Point& point : m_Points) bounds.Include(point.position);
        // Flat shapes have no height, and the floor keeps divisions by it finite.
        return {bounds.low.y, std::max(bounds.Size().y, 1e-6f)};
    }

    void Taper() {
        if (m_Shape.taper == glm::vec2(1)) return;
        const glm::vec2 span = HeightSpan(), slope = (m_Shape.taper - 1.0f) / span.y;
        for (Point& point : m_Points) {
            // The bottom keeps its size and the top gets the full taper: 0.5 over a height of 2
            // gives 0.75 halfway up. The floor lets a shape taper to 0 without dividing the
            // normals by zero.
            const glm::vec2 factor = glm::max(1.0f + slope * (point.position.y - span.x), 0.001f);
            glm::vec3 normal = point.normal / glm::vec3(factor.x, 1, factor.y);
            // Tilts the normal by the slope of the tapered side. It needs the position from before
            // the taper, so the position is changed last.
            normal.y -= normal.x * point.position.x * slope.x + normal.z * point.position.z * slope.y;
            point.normal = UnitOr(normal, point.normal);
            point.position *= glm::vec3(factor.x, 1, factor.y);
        }
    }

    Mesh Paint(glm::vec4 bottom, glm::vec4 top) const {
        const glm::vec2 span = HeightSpan();
        const glm::u8vec4 finish = ToBytes({m_Shape.glow, m_Shape.gloss, m_Shape.isAdditive, m_Shape.isPulsing});
        const auto vertexOf = [&](const Point& point, glm::vec3 normal) {
            glm::vec4 color =
                glm::mix(bottom, top, point.blend < 0 ? (point.position.y - span.x) / span.y : point.blend);
            color.a *= point.alpha * m_Shape.alpha;
            return MeshVertex{point.position, normal, ToBytes(color), finish};
        };
        Mesh mesh;
        // Smooth shapes share points between triangles. Faceted ones repeat them below, because
        // each triangle needs a normal of its own.
        if (!m_Shape.isFaceted) {
            for (const Point& point : m_Points) mesh.AddVertex(vertexOf(point, point.normal));
            for (glm::uvec3 triangle : m_Triangles) mesh.AddTriangle(triangle.x, triangle.y, triangle.z);
            return mesh;
        }
        for (glm::ivec3 triangle : m_Triangles) {
            const Point &a = m_Points[triangle.x], &b = m_Points[triangle.y], &c = m_Points[triangle.z];
            glm::vec3 normal = UnitOr(glm::cross(b.position - a.position, c.position - a.position), a.normal);
            // The order of a triangle's corners does not tell which side is out, since AddBox, for
            // one, fans its bottom and top the same way. The points' own normals decide.
            if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
            const std::uint32_t first = mesh.AddVertex(vertexOf(a, normal));
            mesh.AddVertex(vertexOf(b, normal));
            mesh.AddVertex(vertexOf(c, normal));
            mesh.AddTriangle(first, first + 1, first + 2);
        }
        return mesh;
    }

    const ModelShape& m_Shape;
    glm::vec3 m_Half;
    bool m_IsClose;
    float m_Scale;
    std::vector<Point> m_Points;
    std::vector<glm::ivec3> m_Triangles;
};

}  // namespace

Mesh ModelShape::Tessellate(glm::vec4 bottomColor, glm::vec4 topColor, MeshDetail detail, float scale) const {
    float stretch = 0;
    // The most stretched axis of the placement sets the detail: one stretched 3 times in a model
    // of scale 2 is divided as for 6. The placement itself is not applied here, so the mesh stays
    // in the shape's own space.
    for (int axis = 0; axis < 3; ++axis) stretch = std::max(stretch, glm::length(glm::vec3(placement[axis])));
    return Tessellator(*this, detail, scale * stretch).Build(bottomColor, topColor);
}

}  // namespace qv

/*
 * Moves an agent by one step towards its destination. Advance first ties the node to a spot on the
 * surface, then renews the plan if it has run out, steers along its corners, adds a sidestep out
 * of the crowd and slides the result along the surface. The spot is kept from step to step and
 * searched for again only when the node is not where the last step left it. Without a mesh the
 * agent walks straight.
 */
#include "engine/world/NavAgent.h"

#include <algorithm>

#include "engine/world/Navigation.h"

namespace qv {
namespace {

/// A plan is made again after this long, or when the destination has moved this far.
constexpr float PLAN_SECONDS = 0.4f;
constexpr float PLAN_SLACK = 0.5f;
constexpr float CORNER_REACHED = 0.02f;
constexpr float OFF_THE_SURFACE = 0.02f;
/// The share of an overlap with other agents that is undone in a second, and the most of its speed it gives to that.
constexpr float CROWDING_RATE = 4;
constexpr float CROWDING_SHARE = 0.5f;
/// At this overlap it no longer presses into the others at all.
constexpr float FULL_CROWDING = 0.5f;

Vec2 Limited(Vec2 vector, float longest) {
    const float length = Length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
    fields("m_Speed", m_Speed);
    fields("m_AngularSpeed", m_AngularSpeed);
    fields("m_Acceleration", m_Acceleration);
    fields("m_StoppingDistance", m_StoppingDistance);
    fields("m_Radius", m_Radius);
}

void NavAgent::OnEnable() {
    Engine::Get<Navigation>().m_Agents.push_back(this);
}

// The list holds plain pointers, so the agent has to leave it here.
void NavAgent::OnDisable() {
    std::erase(Engine::Get<Navigation>().m_Agents, this);
    m_Destination.reset();
    m_Velocity = Vec2(0);
    m_IsShoved = false;
    ForgetSurface();
}

void NavAgent::ForgetSurface() {
    m_Spot.reset();
    m_PlanLife = 0;
}

// The distance is taken from the planned destination, not the last one given, so small moves add
// up: at 0.2 a call, the third passes the slack of 0.5.
void NavAgent::SetDestination(Vec3 destination) {
    const float moved = Distance(Flat(destination), m_PlannedFor);
    // On the last leg a new plan is cheap, and lets it land exactly.
    if (moved > (m_Corners.size() > 1 ? PLAN_SLACK : 0)) m_PlanLife = 0;
    m_Destination = destination;
}

Vec3 NavAgent::Destination() const {
    return m_Destination.value_or(Position());
}

void NavAgent::SetVelocity(Vec3 velocity) {
    m_Velocity = Flat(velocity);
    m_IsShoved = true;
}

// Seconds must be above zero, as speeds are found by dividing by it. One that neither walks nor
// has any velocity returns at once, so a crowd does not push it.
void NavAgent::Advance(const NavMesh* mesh, Vec2 crowding, float seconds) {
    if (!IsWalking() && m_Velocity == Vec2(0)) return;
    const Vec3 position = Position();
    const Vec2 start = Flat(position);
    if (mesh) Locate(*mesh, start);
    const float speed = std::max(m_Speed, 0.0f);

    Vec2 end;
    if (mesh && Distance(start, m_Spot->point) > OFF_THE_SURFACE) {
        // It was put or thrown here, so it first walks back on.
        end = start + Limited(m_Spot->point - start, speed * seconds);
        m_Velocity = IsWalking() ? (end - start) / seconds : Vec2(0);
    } else {
        m_PlanLife -= seconds;
        if (IsWalking() && m_PlanLife <= 0) Plan(mesh);
        Vec2 sidestep;
        if (!m_IsShoved) {
            const Vec2 wanted = IsWalking() ? Steer(start, seconds) : Vec2(0);
            // At an acceleration of 1000 and a step of 0.02 seconds the velocity may change by 20,
            // so the default speed is reached at once.
            m_Velocity += Limited(wanted - m_Velocity, m_Acceleration * seconds);
            const Vec2 away = Normalized(crowding);
            const float pressing = std::max(-glm::dot(m_Velocity, away), 0.0f);
            // The sidestep stays out of m_Velocity, so it neither builds up nor turns the agent.
            // Walking at 3.5 straight into an overlap of 0.25, it is pushed back at 1 and loses
            // half its pressing, 1.75, which leaves 0.75.
            sidestep = Limited(crowding * CROWDING_RATE, speed * CROWDING_SHARE) +
                       away * (pressing * Clamp01(Length(crowding) / FULL_CROWDING));
        }
        end = start + (m_Velocity + sidestep) * seconds;
        if (mesh && end != start) {
            m_Spot = mesh->Slide(*m_Spot, end);
            end = m_Spot->point;
        }
    }

    if (end != start) Self().SetPosition({end.x, position.y, end.y});
    // Read back from the node, since Locate compares for exact equality and the node may not
    // return the very bits it was given.
    m_LastPosition = Flat(Position());
    if (!m_IsShoved && m_Velocity != Vec2(0)) Face(seconds);
    m_IsShoved = false;
}

void NavAgent::Locate(const NavMesh& mesh, Vec2 position) {
    if (m_Spot && position == m_LastPosition) return;
    m_Spot = mesh.Nearest(position);
    m_PlanLife = 0;
}

// Needs a destination and, with a mesh, a spot. If the trace meets no edge, the destination is the
// one corner; if no path is found, the corners stay empty and Steer stands still.
void NavAgent::Plan(const NavMesh* mesh) {
    m_PlannedFor = Flat(*m_Destination);
    m_PlanLife = PLAN_SECONDS;
    if (mesh && mesh->Trace(*m_Spot, m_PlannedFor)) {
        mesh->FindPath(*m_Spot, mesh->Nearest(m_PlannedFor), m_Corners);
    } else {
        m_Corners.assign(1, m_PlannedFor);
    }
}

Vec2 NavAgent::Steer(Vec2 position, float seconds) {
    const float stride = std::max(m_Speed, 0.0f) * seconds;
    // A step never goes past the corner it heads for, so one nearer than half a stride would waste
    // most of the step. The last corner is never dropped.
    while (m_Corners.size() > 1 && Distance(position, m_Corners.front()) < std::max(CORNER_REACHED, stride / 2)) {
        m_Corners.erase(m_Corners.begin());
    }
    if (m_Corners.empty()) return Vec2(0);
    const Vec2 way = m_Corners.front() - position;
    const float left = Length(way) - (m_Corners.size() == 1 ? m_StoppingDistance : 0);
    constexpr float ARRIVED = 1e-4f;
    // Slows down to end the step right on the mark: 0.03 left in 0.02 seconds gives 1.5. Being
    // inside the stopping distance makes what is left negative, which also counts as arrived.
    return left < ARRIVED ? Vec2(0) : Normalized(way) * (std::min(left, stride) / seconds);
}

void NavAgent::Face(float seconds) {
    if (m_AngularSpeed <= 0) return;
    Self().SetYaw(MoveTowardsAngle(Self().Yaw(), YawOf(Velocity()), m_AngularSpeed * seconds));
}

}  // namespace qv

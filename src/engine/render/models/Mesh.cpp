/*
 * Builds triangle meshes and merges them under a matrix and a tint. Vertices enter through
 * AddVertex, which keeps the bounds and the pulse flag in step with them; one pushed straight into
 * `vertices` would be missed by both. Triangles refer to vertices by index, so these have to be
 * added first.
 */
#include "engine/render/models/Mesh.h"

#include <atomic>
#include <utility>

namespace qv {

namespace {

// Compared with the squared length of a cross product, which is twice the area, so it stands for
// an area of 5e-9.
constexpr float NO_AREA = 1e-16f;

}  // namespace

glm::u8vec4 ToBytes(glm::vec4 unitValues) {
    // Adding a half makes the cut to whole numbers round: 0.5 gives 127.5 + 0.5 = 128.
    return glm::u8vec4(glm::clamp(unitValues, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void MeshBounds::Include(glm::vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void MeshBounds::Include(const MeshBounds& other) {
    // An empty box changes nothing here, as its low is the largest float and its high the lowest.
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

// Gives the upright box round the turned box, which may be looser than one round the turned
// geometry. Each axis adds its absolute share: half sizes (1, 2, 3) after a quarter turn about y
// become (3, 2, 1). The matrix must be affine, as w is dropped.
MeshBounds MeshBounds::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) return {};
    const glm::vec3 center = matrix * glm::vec4(Center(), 1);
    const glm::vec3 half = Size() * 0.5f;
    glm::vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Mesh::UniqueNumber::UniqueNumber() noexcept {
    static std::atomic<std::uint64_t> next = 0;
    value = next++;
}

Mesh::UniqueNumber& Mesh::UniqueNumber::operator=(const UniqueNumber&) noexcept {
    // Draws a new number instead of copying, because an assigned mesh has new contents under the
    // same address.
    value = UniqueNumber().value;
    return *this;
}

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    bounds.Include(vertex.position);
    m_Pulses = m_Pulses || vertex.finish.w != 0;
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 origin = vertices[a].position;
    const glm::vec3 face = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    if (glm::dot(face, face) < NO_AREA) return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AppendFacingUp(const Mesh& other, const glm::mat4& matrix, glm::vec4 tint, float steepest) {
    const glm::mat3 linear(matrix);
    const float determinant = glm::determinant(linear);
    // A matrix that flattens space has no inverse to turn the normals with.
    if (determinant == 0) return;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    constexpr std::uint32_t UNPLACED = std::numeric_limits<std::uint32_t>::max();
    // Where each corner of `other` went, so that faces sharing a corner go on sharing it, and
    // unused corners never reach the bounds.
    std::vector<std::uint32_t> placed(other.vertices.size(), UNPLACED);
    const auto place = [&](std::uint32_t index) {
        if (placed[index] != UNPLACED) return placed[index];
        MeshVertex vertex = other.vertices[index];
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        vertex.color = ToBytes(glm::vec4(vertex.color) / 255.0f * tint);
        return placed[index] = AddVertex(vertex);
    };
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const std::uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        const glm::vec3 origin = other.vertices[a].position;
        // The normal matrix turns a face as it turns the normals, and a mirror's change of winding keeps it outward.
        const glm::vec3 face =
            normalMatrix * glm::cross(other.vertices[b].position - origin, other.vertices[c].position - origin);
        // Comparing with the length spares normalising: at -0.5, faces more than 120 degrees from
        // straight up are dropped.
        if (face.y < steepest * glm::length(face)) continue;
        const std::uint32_t first = place(a), second = place(b), third = place(c);
        if (determinant < 0) {
            indices.insert(indices.end(), {first, third, second});
        } else {
            indices.insert(indices.end(), {first, second, third});
        }
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix, glm::vec4 tint) {
    const glm::mat3 linear(matrix);
    const float determinant = glm::determinant(linear);
    if (determinant == 0) return;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // Taken before the vertices are added: onto a mesh of 10, the triangle 0, 1, 2 arrives as 10,
    // 11, 12.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        vertex.color = ToBytes(glm::vec4(vertex.color) / 255.0f * tint);
        AddVertex(vertex);
    }
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        std::uint32_t b = other.indices[i + 1], c = other.indices[i + 2];
        // A mirroring matrix turns the winding round, and swapping two corners turns it back.
        if (determinant < 0) std::swap(b, c);
        indices.insert(indices.end(), {first + other.indices[i], first + b, first + c});
    }
}

}  // namespace qv

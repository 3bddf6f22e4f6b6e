#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

namespace qv {

/// The box round some geometry; empty until it is given a point.
struct MeshBounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return low.x > high.x; }
    glm::vec3 Center() const { return (low + high) * 0.5f; }
    glm::vec3 Size() const { return high - low; }
    void Include(glm::vec3 point);
    void Include(const MeshBounds& other);
    MeshBounds Transformed(const glm::mat4& matrix) const;
};

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::u8vec4 color{255};
    glm::u8vec4 finish{0};  ///< glow, gloss, additive, pulse

    bool IsAdditive() const { return finish.z != 0; }
};

struct MeshBuffers;

/// Coloured triangles. They go to GL when first drawn, and must not change after that.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    MeshBounds bounds;
    mutable std::shared_ptr<MeshBuffers> buffers;

    bool IsEmpty() const { return indices.empty(); }
    /// Whether any of it pulses with time, which changes its picture in every frame.
    bool Pulses() const { return m_Pulses; }
    /// A number that no other mesh of this run has had, not even a copy of this one.
    std::uint64_t Serial() const { return m_Serial.value; }
    std::uint32_t AddVertex(const MeshVertex& vertex);

    /// Winds the triangle to face the way its normals do, and drops it if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Append(const Mesh& other, const glm::mat4& matrix, glm::vec4 tint = glm::vec4(1));
    /// As Append, but leaves out the faces that look down once placed, those whose normal's y is below `steepest`
    /// (from -1 to 0), and the corners that only they use.
    void AppendFacingUp(const Mesh& other, const glm::mat4& matrix, glm::vec4 tint, float steepest);

private:
    /// Taken anew by every copy and assignment.
    struct UniqueNumber {
        // Never throwing, so that a list of meshes that grows moves them rather than copying them.
        UniqueNumber() noexcept;
        UniqueNumber(const UniqueNumber&) noexcept : UniqueNumber() {}
        UniqueNumber& operator=(const UniqueNumber&) noexcept;

        std::uint64_t value;
    };

    bool m_Pulses = false;
    UniqueNumber m_Serial;
};

/// Geometry split by how it is drawn: `solid` first, `blended` over it.
struct MeshPair {
    Mesh solid;
    Mesh blended;
};

glm::u8vec4 ToBytes(glm::vec4 unitValues);

}  // namespace qv

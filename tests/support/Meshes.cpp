/*
 * Walks two lists of mesh pairs in step and returns at the first difference, with a message that
 * says where it is.
 */
#include "support/Meshes.h"

namespace qv {

testing::AssertionResult SameChunks(const std::vector<MeshPair>& actual, const std::vector<MeshPair>& expected) {
    // The loops below index both lists by the expected count, so the sizes must agree first.
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " squares, not " << expected.size();
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        // Pointers to members let one body check both meshes of a pair, the solid one first.
        for (const auto mesh : {&MeshPair::solid, &MeshPair::blended}) {
            const Mesh &want = expected[i].*mesh, &got = actual[i].*mesh;
            if (got.indices != want.indices) return testing::AssertionFailure() << "square " << i << ": other indices";
            // Equal indices do not prove equal vertex counts, as a mesh may hold vertices that no
            // index names.
            if (got.vertices.size() != want.vertices.size()) {
                return testing::AssertionFailure()
                       << "square " << i << ": " << got.vertices.size() << " corners, not " << want.vertices.size();
            }
            for (size_t v = 0; v < want.vertices.size(); ++v) {
                // There is no tolerance here: the order of the vertices matters, and so does any
                // difference that != sees.
                if (got.vertices[v].position != want.vertices[v].position) {
                    return testing::AssertionFailure() << "square " << i << ", corner " << v << ": another position";
                }
                if (got.vertices[v].color != want.vertices[v].color) {
                    return testing::AssertionFailure() << "square " << i << ", corner " << v << ": another colour";
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace qv

#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/models/Mesh.h"

namespace qv {

/// Whether two lists of merged squares hold the same meshes: the same indices and, corner by corner, the same
/// positions and colours. Tells the first difference.
testing::AssertionResult SameChunks(const std::vector<MeshPair>& actual, const std::vector<MeshPair>& expected);

}  // namespace qv

#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/models/ModelData.h"

namespace qv {

/// A model standing somewhere in a piece of scenery.
struct SceneryPiece {
    std::string model;
    Vec3 position;
    float yaw = 0;
    Vec3 scale{1};
    /// Empty: the scenery's.
    std::string palette;
    Color tint;

    void Describe(Fields& fields);
};

/// Hundreds of models that never move (a room's tiles, walls and props), merged into a few meshes when first drawn.
/// It makes no nodes, and leaves out faces that look down.
class Scenery final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnBuild() override;
    void Draw(DrawList& list) override;

    /// In the node's space. These throw a DataError for an unknown model or palette, or a bad line.
    void Place(SceneryPiece piece);
    /// Shapes as a model's "parts" give them: `box 12,1,.5 @0,.5,9 wall`.
    void AddParts(const std::vector<std::string>& parts);
    void Clear();

    MeshBounds Bounds();

    /// Merges up to `pieces` more of what was placed, so that a big scenery can be merged a part in each of several
    /// frames before it is first drawn. It stops sooner, after at least one piece, once those merged hold `vertices`:
    /// the work goes with the vertices, and a model whose meshes are made here, on its first use, counts twice. However
    /// it is split, the meshes come out the same. Answers whether all is merged.
    bool MergeSome(std::size_t pieces = std::numeric_limits<std::size_t>::max(),
                   std::size_t vertices = std::numeric_limits<std::size_t>::max());
    bool IsMerged() const { return m_IsMerged; }
    /// The merged meshes, one pair for each square of the ground that is culled as one. It merges what is left.
    const std::vector<MeshPair>& Chunks();

    /// Laid over every piece that names no palette of its own. Set it before adding anything.
    std::string m_Palette;

private:
    void Merge();
    /// Starts the merging over, after a change.
    void Unmerge();

    std::vector<SceneryPiece> m_Pieces;
    std::vector<std::string> m_Parts;
    std::vector<ModelData> m_Composed;
    std::vector<MeshPair> m_Chunks;
    /// While merging: the squares so far, and how many of the pieces and then of the composed models are in them.
    std::map<std::pair<int, int>, MeshPair> m_Merging;
    std::size_t m_Merged = 0;
    bool m_IsMerged = false;
};

}  // namespace qv

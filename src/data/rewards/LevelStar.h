#pragma once

#include <string>

namespace qv {

/// The three stars of one campaign level.
struct LevelStar {
    void Init(int level);
    /// Reads the stars back from `d`.
    void Load();

    int GetTotalStar() const { return star_1 + star_2 + star_3; }
    int GetLevel() const { return l; }
    bool IsBossLevel() const;

    int l = 0;
    std::string d;  ///< One digit a star.
    int star_1 = 0;
    int star_2 = 0;
    int star_3 = 0;
};

}  // namespace qv

#pragma once

#include <exception>
#include <vector>

#include "data/GameData.h"

namespace qv {

/// The assets under tables/ and texts/, read from the disk when it is made, before the first frame, so that creating
/// the game data waits for no file. The tables are read as JSON there too. Of the texts only one language is loaded,
/// so each of them is left to be read when it is.
class TableTexts {
public:
    TableTexts();

    /// Hands them over, or throws what reading the files threw. Asked again, it reads them anew.
    std::vector<TextAsset> Take();

private:
    void Read();

    std::vector<TextAsset> m_Assets;
    std::exception_ptr m_Failure;
    bool m_IsTaken = false;
};

}  // namespace qv

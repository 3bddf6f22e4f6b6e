#pragma once

#include <exception>
#include <future>
#include <memory>
#include <vector>

#include "data/GameData.h"

namespace qv {

/// The assets under tables/ and texts/, read from the disk when it is made, before the first frame, so that creating
/// the game data waits for no file. The tables are read as JSON there too, and the languages' texts on a worker thread
/// while the first frames are drawn.
class TableTexts {
public:
    TableTexts();

    /// Hands them over, or throws what reading the files threw. Asked again, it reads them anew.
    std::vector<TextAsset> Take();

private:
    using ParsedTexts = std::vector<std::shared_ptr<const ParsedTable>>;

    void Read();

    std::vector<TextAsset> m_Assets;
    std::exception_ptr m_Failure;
    bool m_IsTaken = false;
    /// Of the assets from this one on, which are the texts. The worker reads them in place, so the assets stay as
    /// they are until it is done.
    size_t m_FirstText = 0;
    std::future<ParsedTexts> m_ParsedTexts;
};

}  // namespace qv

#pragma once

#include <fmt/format.h>

#include <string>

#include "data/GameData.h"

namespace qv {

/// The game text of `id` in the current language with its placeholders {0}, {1}, ... filled in. A translation whose
/// placeholders cannot be filled is shown as it stands, rather than ending what asked for it.
template <class... Args>
std::string FilledText(int id, const Args&... args) {
    std::string text = GameData::Instance()->GetGameTextByID(id);
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace qv

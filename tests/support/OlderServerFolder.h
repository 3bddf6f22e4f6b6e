#pragma once

#include <string>

namespace qv {

/// Writes a folder as the server before random account ids left it: one player's backup, of a profile that has passed
/// `level`, and their leaderboard entry, both under the hash of the proof that signed them in.
void WriteOlderServerFolder(const std::string& folder, const std::string& name, const std::string& proof, int level);

}  // namespace qv

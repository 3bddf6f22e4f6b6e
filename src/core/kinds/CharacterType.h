#pragma once

namespace qv {

/// The four heroes; `ALL` marks a recipe or a wing that suits any of them.
enum class CharacterType { ALL = -1, NONE = 0, LARZ = 1, HANK = 2, FENRIR = 3, ADA = 4 };

}  // namespace qv

#pragma once

namespace qv {

/// What a thing is made of, which decides how a hit on it sounds and looks.
enum class ObjectMaterialType { BODY = 0, METAL = 1, STONE = 2, OTHER = 3, METAL2 = 4 };

}  // namespace qv

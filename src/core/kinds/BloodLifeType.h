#pragma once

namespace qv {

/// Whether blood decals appear, and whether they fade by themselves or stay until the room changes.
enum class BloodLifeType { NONE = 0, AUTO_DEACTIVE = 1, NO_AUTO_DEACTIVE = 2 };

}  // namespace qv

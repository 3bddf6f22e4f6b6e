#include "engine/render/Fingerprint.h"

#include <functional>

namespace qv {

void Fingerprint::AddBytes(const void* bytes, std::size_t size) {
    const std::uint64_t hash = std::hash<std::string_view>{}({static_cast<const char*>(bytes), size});
    // As boost's hash_combine, widened: the order of what is added counts.
    m_Value ^= hash + 0x9E3779B97F4A7C15ULL + (m_Value << 12) + (m_Value >> 4);
}

}  // namespace qv

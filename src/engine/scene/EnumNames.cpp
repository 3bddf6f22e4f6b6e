/*
 * Gets an enumeration's names by cutting up the compiler's spelling of a template argument list,
 * then searches them in either direction.
 */
#include "engine/scene/EnumNames.h"

namespace qv {

// The signature ends in "<(Rarity)-1, (Rarity)0, Rarity::COMMON, ...>]".
EnumNames::EnumNames(std::string_view signature) {
    signature.remove_prefix(signature.find("= <") + 3);
    signature.remove_suffix(2);
    for (int value = FIRST; value <= LAST; ++value) {
        const size_t end = signature.find(", ");
        const std::string_view spelt = signature.substr(0, end);
        // "Rarity::COMMON" gives "COMMON". In "(Rarity)0" there is no colon, so rfind's npos plus
        // 1 wraps to 0 and the whole text stays; its ')' marks a value without a name.
        const std::string_view name = spelt.substr(spelt.rfind(':') + 1);
        if (name.find(')') == std::string_view::npos) m_Members.emplace_back(name, value);
        // The last entry has no ", " after it, hence the limit.
        signature.remove_prefix(std::min(spelt.size() + 2, signature.size()));
    }
}

std::string EnumNames::NameOf(int value) const {
    for (const auto& member : m_Members) {
        if (member.second == value) return member.first;
    }
    return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (const auto& member : m_Members) {
        if (member.first == name) return member.second;
    }
    return std::nullopt;
}

}  // namespace qv

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

/// The names of one scoped enumeration's members between FIRST and LAST, in order of value.
class EnumNames {
public:
    static constexpr int FIRST = -2;
    static constexpr int LAST = 199;

    template <class E>
    static const EnumNames& Of() {
        static const EnumNames names(Spell<E>(std::make_integer_sequence<int, LAST - FIRST + 1>()));
        return names;
    }

    /// The number as text when it has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& All() const { return m_Members; }

private:
    explicit EnumNames(std::string_view signature);

    // The compiler spells out each template argument in the signature, by name where it has one.
    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class E, int... Offsets>
    static const char* Spell(std::integer_sequence<int, Offsets...>) {
        return Signature<static_cast<E>(FIRST + Offsets)...>();
    }

    std::vector<std::pair<std::string, int>> m_Members;
};

template <class E>
std::string EnumName(E value) {
    return EnumNames::Of<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = EnumNames::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumNames::Of<E>().All()) values.push_back(static_cast<E>(member.second));
    return values;
}

}  // namespace qv

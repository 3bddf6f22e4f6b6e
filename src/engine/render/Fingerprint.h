#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace qv {

/// A hash of everything that a frame is drawn from, to tell a frame that would come out as the last one did.
class Fingerprint {
public:
    /// Plain values, by their bytes: they must have no padding.
    template <class T>
        requires std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>
    void Add(std::span<const T> values) {
        AddBytes(values.data(), values.size_bytes());
    }
    template <class T>
        requires std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(value));
    }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }

    std::uint64_t Value() const { return m_Value; }
    bool operator==(const Fingerprint&) const = default;

private:
    void AddBytes(const void* bytes, std::size_t size);

    std::uint64_t m_Value = 0;
};

}  // namespace qv

/*
 * Converts Json values to MessagePack bytes and back. Encoding walks the value recursively, with
 * Writer serving as the output stream of its own packer. Decoding is driven by the library's
 * parser, which calls Reader's methods as it meets each value; Reader keeps unfinished values on a
 * stack and moves each finished child into its parent. A method that returns false stops the
 * parse, and Decode then throws.
 */
#include "engine/platform/MessagePack.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace qv::MessagePack {
namespace {

constexpr std::size_t MAX_DEPTH = 16;
constexpr std::size_t MAX_VALUES = 100'000;
constexpr std::int64_t SMALLEST_FIXINT = -32;
constexpr char FLOAT32_MARK = '\xca';

class Writer {
public:
    /// The packer's output.
    void write(const char* bytes, std::size_t count) { m_Bytes.append(bytes, count); }
    std::string Take() { return std::move(m_Bytes); }

    void Put(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::NONE: m_Packer.pack_nil(); break;
            case Json::Kind::BOOL: value.AsBool() ? m_Packer.pack_true() : m_Packer.pack_false(); break;
            case Json::Kind::INTEGER: PutInteger(value.AsInt64()); break;
            case Json::Kind::REAL: PutFloat(value.AsFloat()); break;
            case Json::Kind::STRING: m_Packer.pack(value.AsString()); break;
            case Json::Kind::ARRAY:
                m_Packer.pack_array(static_cast<std::uint32_t>(value.Size()));
                for (const Json& item : value.Items()) Put(item);
                break;
            case Json::Kind::OBJECT:
                m_Packer.pack_map(static_cast<std::uint32_t>(value.Size()));
                for (const auto& [key, member] : value.Members()) {
                    m_Packer.pack(key);
                    Put(member);
                }
                break;
        }
    }

private:
    // Tries the signed widths from narrow to wide. 100 and -5 fit into a single byte, -100 takes
    // two (a mark and an int8), and 200 takes three, because an int8 ends at 127.
    void PutInteger(std::int64_t number) {
        if (std::in_range<std::int8_t>(number)) {
            const auto small = static_cast<std::int8_t>(number);
            number >= SMALLEST_FIXINT ? m_Packer.pack_int8(small) : m_Packer.pack_fix_int8(small);
        } else if (std::in_range<std::int16_t>(number)) {
            m_Packer.pack_fix_int16(static_cast<std::int16_t>(number));
        } else if (std::in_range<std::int32_t>(number)) {
            m_Packer.pack_fix_int32(static_cast<std::int32_t>(number));
        } else {
            m_Packer.pack_fix_int64(number);
        }
    }

    // The library's own call would write a whole number as an integer.
    void PutFloat(float number) {
        const auto bits = std::bit_cast<std::uint32_t>(number);
        m_Bytes += FLOAT32_MARK;
        // The format wants the highest byte first: 1.0f has the bits 3f800000 and goes out as ca
        // 3f 80 00 00.
        for (const int shift : {24, 16, 8, 0}) m_Bytes += static_cast<char>(bits >> shift);
    }

    std::string m_Bytes;
    // Holds on to this object's address, so a Writer must stay where it was made.
    msgpack::packer<Writer> m_Packer{this};
};

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = WellFormedUtf8Length(text, i);
        // A length of 0 means a malformed sequence; going on with it would also loop forever.
        if (length == 0) return false;
        i += length;
    }
    return true;
}

/// Builds the value as the parser visits it, and reserves nothing on the word of a length.
class Reader : public msgpack::null_visitor {
public:
    // Needs a completed parse, after which the root is the one value left on the stack.
    Json Take() { return std::move(m_Stack.back()); }

    bool visit_nil() { return Push(nullptr); }
    bool visit_boolean(bool value) { return Push(value); }
    bool visit_negative_integer(std::int64_t value) { return Push(value); }
    bool visit_positive_integer(std::uint64_t value) {
        // Numbers from 2^63 up do not fit an int64 and become doubles, which may round them.
        return std::in_range<std::int64_t>(value) ? Push(value) : Push(static_cast<double>(value));
    }
    bool visit_float32(float value) { return Push(static_cast<double>(value)); }
    bool visit_float64(double value) { return Push(value); }
    bool visit_str(const char* bytes, std::uint32_t size) {
        const std::string_view text(bytes, size);
        return IsUtf8(text) && Push(text);
    }
    // No record has a member of these two kinds, but an unknown key may.
    bool visit_bin(const char*, std::uint32_t) { return Push(Json::MakeObject()); }
    bool visit_ext(const char*, std::uint32_t) { return Push(Json::MakeObject()); }

    // Sixteen nested containers pass, arrays and maps counted together; the seventeenth stops the
    // parse.
    bool start_array(std::uint32_t) { return ++m_Depth <= MAX_DEPTH && Push(Json::MakeArray()); }
    bool end_array_item() {
        // The finished item lies right above its array: for [1, 2] the stack goes from array, 1
        // back to array before the 2 arrives.
        Json item = Pop();
        m_Stack.back().Push(std::move(item));
        return true;
    }
    bool end_array() { return m_Depth-- > 0; }

    bool start_map(std::uint32_t) { return ++m_Depth <= MAX_DEPTH && Push(Json::MakeObject()); }
    // Refusing other keys here lets end_map_value read the key as a string.
    bool end_map_key() { return m_Stack.back().IsString(); }
    bool end_map_value() {
        // The value was pushed after its key, so it comes off first. The pair is appended without
        // a search, so a repeated key gives two members.
        Json value = Pop();
        const Json key = Pop();
        m_Stack.back().Members().push_back({key.AsString(), std::move(value)});
        return true;
    }
    bool end_map() { return m_Depth-- > 0; }

private:
    bool Push(Json value) {
        m_Stack.push_back(std::move(value));
        // Keys and containers count as well: a map of 10 numbers uses up 21.
        return ++m_Count <= MAX_VALUES;
    }

    Json Pop() {
        Json value = std::move(m_Stack.back());
        m_Stack.pop_back();
        return value;
    }

    std::vector<Json> m_Stack;
    std::size_t m_Depth = 0;
    std::size_t m_Count = 0;
};

}  // namespace

std::string Encode(const Json& value) {
    Writer writer;
    writer.Put(value);
    return writer.Take();
}

Json Decode(std::string_view bytes) {
    Reader reader;
    std::size_t used = 0;
    // The parser stops after one complete value and still succeeds when bytes follow it, so the
    // comparison with the size is what refuses them.
    if (!msgpack::parse(bytes.data(), bytes.size(), used, reader) || used != bytes.size()) {
        throw DataError("malformed MessagePack");
    }
    return reader.Take();
}

}  // namespace qv::MessagePack

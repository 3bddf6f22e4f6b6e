/*
 * Converts between UTF-8 and code points, and capitalises by decoding, mapping each code point and
 * encoding again.
 */
#include "engine/render/flat/Unicode.h"

#include <locale.h>
#include <wctype.h>

#include <bit>

namespace qv {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr int TAIL_BITS = 6;
constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_MASK = 0x3F;

bool IsTail(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

}  // namespace

// The leading ones of the first byte give the length of the sequence: C3 A9 starts with two, so 3
// << 6 | 0x29 makes 0xE9. A sequence cut short becomes one replacement character, and the byte
// that broke it is read as the start of the next.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0xFF >> length);
        int read = 1;
        for (; read < length && i < text.size() && IsTail(text[i]); ++read) {
            character = character << TAIL_BITS | (text[i++] & TAIL_MASK);
        }
        // A length of 1 is a tail byte without a lead, and no valid lead has more than four ones.
        const bool isWhole = length == 0 || (length > 1 && length <= 4 && read == length);
        decoded += isWhole && character <= LAST_CHARACTER ? character : REPLACEMENT;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (char32_t character : text) {
        // Counts the bytes after the first: 0x20AC passes two limits and becomes E2 82 AC.
        int tails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(LEAD_MARKS[tails] | character >> (TAIL_BITS * tails));
        while (tails-- > 0) encoded += static_cast<char>(TAIL_MARK | (character >> (TAIL_BITS * tails) & TAIL_MASK));
    }
    return encoded;
}

std::string ToCapitals(std::string_view text) {
    // A locale of our own, so that the player's does not change the result.
    static const locale_t UNICODE_LOCALE = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string capitals;
    for (char32_t character : DecodeUtf8(text)) {
        // towupper maps one character to one, so it cannot make two letters of this one.
        if (character == U'ß') {
            capitals += U"SS";
        } else {
            // Without that locale the process's current one decides.
            capitals +=
                static_cast<char32_t>(UNICODE_LOCALE ? towupper_l(character, UNICODE_LOCALE) : towupper(character));
        }
    }
    return EncodeUtf8(capitals);
}

}  // namespace qv

/*
 * Converts seconds to clock texts, colour texts to colours, and UTF-8 text to UTF-16 bytes and
 * back, besides a few small look-ups. The clock texts take their numbers from ClockParts and
 * differ only in the fields and padding they print. The text conversions pass through whole code
 * points, so no character is cut in half. A colour that can't be read comes back as transparent
 * black, while TrimString and GetString throw on input of an unusable length.
 */
#include "core/utility/Utilss.h"

#include <fmt/format.h>

#include <charconv>

#include "core/time/ClockParts.h"
#include "engine/platform/Device.h"
#include "engine/render/flat/Unicode.h"
#include "engine/ui/Label.h"

namespace qv::Utilss {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr Color NO_COLOR{0, 0, 0, 0};
constexpr float FULL_CHANNEL = 255;

// Names are in capitals because GetColor capitalises the wanted name before it compares. The
// values are RGB without alpha.
constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"AQUA", 0x00FFFF},      {"BLACK", 0x000000},   {"BLUE", 0x0000FF},    {"BROWN", 0xA52A2A},  {"CYAN", 0x00FFFF},
    {"DARKBLUE", 0x00008B},  {"FUCHSIA", 0xFF00FF}, {"GRAY", 0x808080},    {"GREEN", 0x008000},  {"GREY", 0x808080},
    {"LIGHTBLUE", 0xADD8E6}, {"LIME", 0x00FF00},    {"MAGENTA", 0xFF00FF}, {"MAROON", 0x800000}, {"NAVY", 0x000080},
    {"OLIVE", 0x808000},     {"ORANGE", 0xFFA500},  {"PURPLE", 0x800080},  {"RED", 0xFF0000},    {"SILVER", 0xC0C0C0},
    {"TEAL", 0x008080},      {"WHITE", 0xFFFFFF},   {"YELLOW", 0xFFFF00},
};

// UTF-16 writes a character beyond the basic plane as two surrogates of ten bits each.
constexpr char32_t BEYOND_BASIC_PLANE = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1 << SURROGATE_BITS) - 1;

// Takes 3, 4, 6 or 8 hex digits without the '#'. "F80" is doubled to "FF8800", gets "FF" for full
// alpha and so becomes FF8800FF.
Color ParseHexColor(std::string_view text) {
    std::string digits;
    // The short forms write each channel's digit once.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits, so the number can't overflow. Parsing that stops before
    // the end has met a character that is no hex digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return NO_COLOR;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / FULL_CHANNEL);
}

}  // namespace

std::string GetTimeStringFromSecond(double time) {
    return ClockParts(time).HoursText();
}

std::string GetTimeStringFromSecond2(double time) {
    const ClockParts parts(time);
    return fmt::format("{:02}:{:02}", parts.totalHours, parts.minutes);
}

// The minutes are the total, as no hours are printed: 62 minutes and 5 seconds give "62:05". Two
// digits are the least width, so 125 minutes still print in full.
std::string GetTimeStringFromSecond3(double time) {
    const ClockParts parts(time);
    return fmt::format("{:02}:{:02}", parts.totalMinutes, parts.seconds);
}

std::string GetTimeString(int totalSeconds) {
    const ClockParts parts(totalSeconds);
    return fmt::format("{}:{:02}", parts.totalMinutes, parts.seconds);
}

// The day part appears only from one day on: "1D:02H:03M:04S", but "02H:03M:04S" below that.
std::string GetTextCoolDown(double secondTotal) {
    const ClockParts parts(secondTotal);
    const std::string days = parts.days > 0 ? fmt::format("{}D:", parts.days) : "";
    return fmt::format("{}{:02}H:{:02}M:{:02}S", days, parts.hours, parts.minutes, parts.seconds);
}

std::string GetTextCoolDown2(double secondTotal) {
    const ClockParts parts(secondTotal);
    const std::string days = parts.days > 0 ? fmt::format("{}:", parts.days) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, parts.hours, parts.minutes, parts.seconds);
}

DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek) {
    // Adding a week before the remainder keeps it from going negative: weekday 0 in a week that
    // starts on 1 gives (7 + 0 - 1) % 7 = 6 days back.
    const int daysSince =
        (DAYS_PER_WEEK + static_cast<int>(date.Weekday()) - static_cast<int>(startOfWeek)) % DAYS_PER_WEEK;
    return date.AddDays(-daysSince).Date();
}

Color GetColor(std::string_view html) {
    if (html.starts_with('#')) return ParseHexColor(html.substr(1));
    const std::string wanted = ToCapitals(html);
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (name == wanted) return Color::Hex(rgb);
    }
    return NO_COLOR;
}

Color GetColor(float r, float g, float b) {
    return {r / FULL_CHANNEL, g / FULL_CHANNEL, b / FULL_CHANNEL, 1};
}

// Drops the first and the last character, whatever they are, not blanks. A text of exactly two
// characters becomes empty.
std::string TrimString(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() < 2) throw std::out_of_range("the text is too short to trim");
    return EncodeUtf8(characters.substr(1, characters.size() - 2));
}

// Writes UTF-16 with the low byte first and no byte order mark.
std::vector<std::uint8_t> GetBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    const auto addUnit = [&bytes](char32_t unit) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    };
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < BEYOND_BASIC_PLANE) {
            addUnit(character);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction; its upper bits make 0xD83D and its
            // lower ten 0xDE00, stored as 3D D8 00 DE. The low half needs no subtraction, since
            // 0x10000 has its lower ten bits clear.
            addUnit(HIGH_SURROGATE + ((character - BEYOND_BASIC_PLANE) >> SURROGATE_BITS));
            addUnit(LOW_SURROGATE + (character & SURROGATE_MASK));
        }
    }
    return bytes;
}

// Reverses GetBytes, reading the low byte of each unit first.
std::string GetString(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("UTF-16 takes an even number of bytes");
    std::u32string characters;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto unit = static_cast<char32_t>(bytes[i] | bytes[i + 1] << 8);
        // A low surrogate joins the unit before it only if that is a high one. An already joined
        // character is at least 0x10000, so it can't be mistaken for a high surrogate.
        const bool endsPair = (unit & ~SURROGATE_MASK) == LOW_SURROGATE && !characters.empty() &&
                              (characters.back() & ~SURROGATE_MASK) == HIGH_SURROGATE;
        if (endsPair) {
            characters.back() =
                BEYOND_BASIC_PLANE + ((characters.back() & SURROGATE_MASK) << SURROGATE_BITS) + (unit & SURROGATE_MASK);
        } else {
            characters += unit;
        }
    }
    return EncodeUtf8(characters);
}

// Measures by putting the message into the label for a moment. The old text is copied first, so it
// can be put back afterwards.
float CalculateTextSize(const std::string& message, Label& label) {
    const std::string shown = label.Text();
    label.SetText(message);
    const float width = label.PreferredWidth();
    label.SetText(shown);
    return width;
}

int GetVersionCode() {
    return Device::VersionCode();
}

std::string GetVersionName() {
    return Device::VersionName();
}

std::vector<Json> DeserializeJSONFriends(std::string_view /*response*/) {
    return {};
}

}  // namespace qv::Utilss

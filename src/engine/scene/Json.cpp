/*
 * Reads JSON text into Json values, edits and merges them, and writes them back on one line. Parse
 * feeds the text through nlohmann's event parser into a builder that fills one tree in place,
 * while ParseMending first rewrites the text into something the parser accepts and then takes the
 * same path. Every typed getter goes through Expect, so a wrong kind surfaces as a DataError,
 * which callers can wrap step by step with its place and file. A Json keeps separate fields for
 * each kind and leaves those it does not use at their defaults; Size, Find and equality rely on
 * that.
 */
#include "engine/scene/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace qv {
namespace {

// Shared by JsonBuilder and TextMender, which must count alike: 64 nested brackets are accepted
// and the 65th is refused or mended. If the mender allowed more than the builder, mended text
// would still fail to parse.
constexpr size_t DEEPEST = 64;

// An empty head drops its colon too, so a problem with a file but no place reads "file: problem".
std::string Joined(const std::string& head, const std::string& tail) {
    return head.empty() ? tail : head + ": " + tail;
}

/// Builds a Json from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here. Those above the int64_t range,
    // such as 9223372036854775808, become a REAL and may lose their last digits; the rest become
    // an INTEGER.
    bool number_unsigned(uint64_t value) override {
        return value > std::numeric_limits<int64_t>::max() ? Add(static_cast<double>(value)) : Add(value);
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::MakeObject()); }
    bool start_array(size_t) override { return Open(Json::MakeArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Adds the member with a null value, which the next value event fills through Next. A repeated
    // key is added again, and Find then answers with the first.
    bool key(std::string& key) override {
        m_Open.back()->Members().push_back({std::move(key), {}});
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view text = error.what();
        throw DataError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    // Picks where the coming value belongs: the root when nothing is open, a fresh item in a list,
    // or the value of the member that key() has just added.
    Json& Next() {
        if (m_Open.empty()) return root;
        Json& parent = *m_Open.back();
        return parent.IsArray() ? parent.Items().emplace_back() : parent.Members().back().value;
    }
    bool Add(Json value) {
        Next() = std::move(value);
        return true;
    }
    // The check comes before the push, so the outermost bracket counts as level one. The pointer
    // kept is to the slot inside the tree, not to the argument, since later events must fill the
    // tree itself.
    bool Open(Json value) {
        if (m_Open.size() >= DEEPEST) throw DataError("nested too deeply");
        m_Open.push_back(&(Next() = std::move(value)));
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    // The containers still open, outermost first. The pointers stay valid because only the
    // innermost open container grows, and growing it moves just its own finished children, none of
    // which is listed here.
    std::vector<Json*> m_Open;
};

void AppendString(std::string& out, const std::string& text) {
    // The parameter is unsigned so that bytes from 0x80 up do not turn negative and pass for
    // control characters.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        // Broken UTF-8 is replaced, or the text could not be read back.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// A JSON text has no form for infinity or NaN, so both are written as 0.0. The added ".0" keeps
// the kind across a round trip: 3 would read back as an INTEGER, 3.0 reads back as a REAL. A form
// such as 1e+20 already reads as real and gets nothing.
void AppendReal(std::string& out, double value) {
    const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    out += text;
    if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

void Append(std::string& out, const Json& json) {
    // Empty for the first item and a comma from then on: std::exchange hands out the old text
    // while storing the new one.
    const char* separator = "";
    switch (json.GetKind()) {
        case Json::Kind::NONE: out += "null"; break;
        case Json::Kind::BOOL: out += json.AsBool() ? "true" : "false"; break;
        case Json::Kind::INTEGER: out += std::to_string(json.AsInt64()); break;
        case Json::Kind::REAL: AppendReal(out, json.AsDouble()); break;
        case Json::Kind::STRING: AppendString(out, json.AsString()); break;
        case Json::Kind::ARRAY:
            out += '[';
            for (const Json& item : json.Items()) Append(out += std::exchange(separator, ","), item);
            out += ']';
            break;
        case Json::Kind::OBJECT:
            out += '{';
            for (const auto& [key, value] : json.Members()) {
                AppendString(out += std::exchange(separator, ","), key);
                Append(out += ':', value);
            }
            out += '}';
            break;
    }
}

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

/// Whether a number in JSON's form is too large for a double, the widest number that a Json holds.
bool IsTooLarge(std::string_view number) {
    double value = 0;
    // Anything that from_chars can represent, or cannot read at all, is not too large; only the
    // out-of-range result needs the closer look below.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range) {
        return false;
    }
    // A number too close to zero is out of range as well, and reads as zero. Either lies some hundreds of powers of
    // ten from 1, so the power of ten of the first significant digit tells them apart.
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const size_t point = std::min(digits.find('.'), digits.size());
    const size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // For "123.4" the point is at 3 and the first digit at 0, giving power 2; for "0.001" they are
    // at 1 and 4, giving -3. A leading minus shifts both positions alike and so cancels out.
    int64_t power = first < point ? static_cast<int64_t>(point - first) - 1 : -static_cast<int64_t>(first - point);
    if (exponentAt < number.size()) {
        // A quarter of the int64_t range leaves room to add the power from the digits without
        // overflow.
        constexpr int64_t FAR_BEYOND = std::numeric_limits<int64_t>::max() / 4;
        std::string_view text = number.substr(exponentAt + 1);
        const bool isNegative = text.starts_with('-');
        // from_chars does not accept a plus sign, and the minus is applied afterwards, so either
        // sign is taken off first.
        if (isNegative || text.starts_with('+')) text.remove_prefix(1);
        int64_t exponent = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exponent);
        // On this error from_chars leaves the exponent at 0, which would make an enormous number
        // look small. With the cap, "1e99999999999999999999" counts as too large, and the same
        // with a minus sign does not.
        if (error == std::errc::result_out_of_range) exponent = FAR_BEYOND;
        power += isNegative ? -std::min(exponent, FAR_BEYOND) : std::min(exponent, FAR_BEYOND);
    }
    return power > 0;
}

std::optional<char32_t> HexCode(std::string_view text, size_t at) {
    constexpr size_t DIGITS = 4;
    unsigned code = 0;
    if (at + DIGITS > text.size()) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + DIGITS, code, 16);
    // from_chars stops at the first character that is no hex digit, so the end must be checked as
    // well: "00g1" is refused rather than read as 0.
    if (error != std::errc() || end != text.data() + at + DIGITS) return std::nullopt;
    return code;
}

/// Follows the text's strings and the members of its outermost object, byte by byte, and mends what the reader cannot
/// take into a value that it can: ill-formed UTF-8 and a lone surrogate become replacement characters, and a number
/// beyond a double's range or a value nested too deeply becomes null. Within a member that is a list, it names the
/// item as well. What is wrong in another way, it leaves for the reader to tell.
class TextMender {
public:
    // The mender's state is not reset here, so each text needs a fresh TextMender. Places are
    // appended to whatever the list already holds.
    std::string Mend(std::string_view text, std::vector<Json::MendedPlace>& places) {
        m_Places = &places;
        std::string mended;
        mended.reserve(text.size());
        for (size_t at = 0; at < text.size();) {
            const char byte = text[at];
            if (m_IsInString) {
                at = MendInString(text, at, mended);
            } else if (byte == '-' || (byte >= '0' && byte <= '9')) {
                // Takes the whole run of number characters without checking its form. A malformed
                // run that is not too large is copied as it stands, and the parser reports it.
                const size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
                const std::string_view number = text.substr(at, end - at);
                const bool isTooLarge = IsTooLarge(number);
                mended += isTooLarge ? "null" : number;
                if (isTooLarge) Note("a number out of range");
                at = end;
            } else if ((byte == '{' || byte == '[') && std::cmp_equal(m_Depth, DEEPEST)) {
                // Skips the whole value at once, so its brackets never reach Structure and the
                // depth stays as it was. Nothing inside the value is noted separately.
                at = EndOfValue(text, at);
                mended += "null";
                Note("nested too deeply");
            } else {
                Structure(byte);
                mended += byte;
                ++at;
            }
        }
        return mended;
    }

private:
    static constexpr char32_t FIRST_SURROGATE = 0xD800, FIRST_LOW_SURROGATE = 0xDC00, LAST_SURROGATE = 0xDFFF;

    // Tracks brackets, keys and item numbers outside strings. In {"eqi":[1,1e999]} the brace makes
    // "eqi" a key, the bracket starts the list at item 0, the comma moves to item 1, and the
    // number is then noted under "eqi", item 1.
    void Structure(char byte) {
        switch (byte) {
            case '"':
                m_IsInString = true;
                m_Damage = nullptr;
                m_IsKey = m_Depth == 1 && m_IsKeyNext;
                // Cleared once a string begins, so the string after the colon is not taken for
                // another key; the next comma at depth one sets it again.
                m_IsKeyNext = false;
                m_Key.clear();
                break;
            case '{':
            case '[':
                m_IsKeyNext = ++m_Depth == 1 && byte == '{';
                if (m_Depth == 2) m_IsInList = byte == '[';
                if (m_Depth == 2) m_Item = 0;
                break;
            case '}':
            case ']':
                if (m_Depth-- == 2) m_IsInList = false;
                break;
            case ',':
                m_IsKeyNext = m_Depth == 1;
                // Commas deeper down are not counted, so everything within a nested list belongs
                // to the item that holds it.
                if (m_Depth == 2) ++m_Item;
                break;
            default: break;
        }
    }

    /// Answers where the next piece begins.
    size_t MendInString(std::string_view text, size_t at, std::string& mended) {
        const char byte = text[at];
        // The flag covers just the byte after a backslash, so an escaped quote is copied here and
        // does not end the string.
        if (std::exchange(m_IsEscaped, false)) {
            if (byte == 'u') return MendUnicodeEscape(text, at, mended);
            Add(mended, text.substr(at, 1));
            return at + 1;
        }
        if (byte == '"') {
            m_IsInString = false;
            // Set before Note, so damage within a key is listed under that key in its mended form.
            if (m_IsKey) m_Member = m_Key;
            if (m_Damage) Note(m_Damage);
            mended += byte;
            return at + 1;
        }
        m_IsEscaped = byte == '\\';
        const size_t length = WellFormedUtf8Length(text, at);
        if (length == 0) {
            Add(mended, REPLACEMENT);
            if (!m_Damage) m_Damage = "ill-formed UTF-8";
            // Moves on by a single byte, so every bad byte gets its own replacement: the cut
            // sequence E2 82 gives two. Skipping further could swallow the closing quote.
            return at + 1;
        }
        Add(mended, text.substr(at, length));
        return at + length;
    }

    /// At the "u" of "\u": a surrogate stands only as the first of a pair.
    size_t MendUnicodeEscape(std::string_view text, size_t at, std::string& mended) {
        // Counted from the "u": one letter and four digits make 5, and a second whole escape of
        // six characters makes 11.
        constexpr size_t ESCAPE = 5, PAIR = 11;
        const std::optional<char32_t> code = HexCode(text, at + 1);
        const bool isSurrogate = code && *code >= FIRST_SURROGATE && *code <= LAST_SURROGATE;
        if (!isSurrogate) {
            // What is no escape at all is left for the reader to tell.
            Add(mended, text.substr(at, code ? ESCAPE : 1));
            return at + (code ? ESCAPE : 1);
        }
        // The substr cannot start past the end, since HexCode has already found four digits after
        // the "u".
        const bool hasLowNext = text.substr(at + ESCAPE, 2) == "\\u" && HexCode(text, at + ESCAPE + 2) &&
                                *HexCode(text, at + ESCAPE + 2) >= FIRST_LOW_SURROGATE &&
                                *HexCode(text, at + ESCAPE + 2) <= LAST_SURROGATE;
        if (*code < FIRST_LOW_SURROGATE && hasLowNext) {
            Add(mended, text.substr(at, PAIR));
            return at + PAIR;
        }
        Add(mended, "uFFFD");
        if (!m_Damage) m_Damage = "a lone surrogate";
        return at + ESCAPE;
    }

    void Add(std::string& mended, std::string_view piece) {
        mended += piece;
        if (m_IsKey) m_Key += piece;
    }

    /// From the bracket that opens a value to just past the one that closes it, or the end of the text.
    static size_t EndOfValue(std::string_view text, size_t at) {
        // Counts brackets instead of recursing, so a very deep value costs no stack. Both kinds of
        // bracket are counted together.
        int depth = 0;
        bool isInString = false, isEscaped = false;
        for (; at < text.size(); ++at) {
            const char byte = text[at];
            if (isInString) {
                isInString = isEscaped || byte != '"';
                // A backslash that is itself escaped escapes nothing, so in "\\" the second quote
                // still closes the string.
                isEscaped = !isEscaped && byte == '\\';
            } else if (byte == '"') {
                isInString = true;
            } else if (byte == '{' || byte == '[') {
                ++depth;
            } else if ((byte == '}' || byte == ']') && --depth == 0) {
                return at + 1;
            }
        }
        return at;
    }

    /// A place is named once, for the first thing mended there.
    void Note(const char* problem) {
        // Outside any bracket there is no member to name, so a text that is just 1e999 becomes
        // null with no place recorded.
        if (m_Depth < 1) return;
        const std::optional<size_t> item = m_IsInList ? std::optional(m_Item) : std::nullopt;
        if (m_Named.emplace(m_Member, item).second) m_Places->push_back({m_Member, item, problem});
    }

    std::vector<Json::MendedPlace>* m_Places = nullptr;
    // The places already listed; a second problem at the same member and item is dropped.
    std::set<std::pair<std::string, std::optional<size_t>>> m_Named;
    int m_Depth = 0;
    /// Within a list that is the value of a member of the outermost object, at its item `m_Item`.
    bool m_IsInList = false;
    size_t m_Item = 0;
    bool m_IsInString = false, m_IsEscaped = false, m_IsKey = false, m_IsKeyNext = false;
    /// What was first mended in the string under way.
    const char* m_Damage = nullptr;
    // `m_Key` gathers the key being read, and `m_Member` is the last one completed, under which
    // problems are noted.
    std::string m_Key, m_Member;
};

double ShortestDouble(float value) {
    // A whole number that a float holds exactly is its own shortest form; content is full of them.
    constexpr float EXACT = 1 << 24;
    if (std::abs(value) < EXACT && value == std::trunc(value)) return value;
    char text[32];
    double shortest = value;
    // to_chars writes the fewest digits that still identify the float, and reading those as a
    // double gives the nearest double to them. 0.1f widened directly would be 0.10000000149; by
    // way of "0.1" it is 0.1.
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, shortest);
    return shortest;
}

}  // namespace

// The base class is initialized before the members, so the message is built from the three strings
// before they are moved away.
DataError::DataError(std::string file, std::string place, std::string problem)
    : std::runtime_error(Joined(file, Joined(place, problem))),
      m_File(std::move(file)),
      m_Place(std::move(place)),
      m_Problem(std::move(problem)) {}

// Called from the inside out while an error travels up: place "x" under "[3]" becomes "[3].x", and
// under "items" becomes "items[3].x". An index attaches without a dot. Once a file is named, the
// place is final.
DataError DataError::Under(std::string_view step) const {
    if (!m_File.empty() || step.empty()) return *this;
    const bool needsDot = !m_Place.empty() && m_Place.front() != '[';
    return {"", std::string(step) + (needsDot ? "." : "") + m_Place, m_Problem};
}

DataError DataError::InFile(std::string_view file) const {
    return m_File.empty() ? DataError(std::string(file), m_Place, m_Problem) : *this;
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind) : m_Kind(kind) {}
// The bool lives in `m_Integer` as 0 or 1, where AsBool and equality read it.
Json::Json(bool value) : m_Kind(Kind::BOOL), m_Integer(value) {}
Json::Json(float value) : Json(ShortestDouble(value)) {}
Json::Json(double value) : m_Kind(Kind::REAL), m_Real(value) {}
Json::Json(std::string value) : m_Kind(Kind::STRING), m_String(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, since `other` may lie inside this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json Json::MakeArray() {
    return Json(Kind::ARRAY);
}
Json Json::MakeObject() {
    return Json(Kind::OBJECT);
}

Json Json::MakeArray(std::vector<Json> items) {
    Json json(Kind::ARRAY);
    json.m_Items = std::move(items);
    return json;
}

Json Json::MakeObject(std::vector<Member> members) {
    Json json(Kind::OBJECT);
    json.m_Members = std::move(members);
    return json;
}

// `at` must lie within the text. The number of leading one bits in the first byte gives the
// length: none means ASCII, and exactly one marks a continuation byte, which cannot begin a
// sequence.
size_t WellFormedUtf8Length(std::string_view text, size_t at) {
    // Indexed by length, to refuse overlong forms: C0 80 decodes to 0 in two bytes, below the 0x80
    // that two bytes must reach.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t LAST_CHARACTER = 0x10FFFF;
    constexpr char32_t FIRST_SURROGATE = 0xD800, LAST_SURROGATE = 0xDFFF;
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = std::countl_one(lead);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || at + length > text.size()) return 0;
    // Keeps the payload bits of the first byte. For E2 82 AC the mask is 0x0F, and the code grows
    // from 0x2 through 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int tail = 1; tail < length; ++tail) {
        const auto next = static_cast<unsigned char>(text[at + tail]);
        if (std::countl_one(next) != 1) return 0;
        code = code << 6 | (next & 0x3F);
    }
    const bool isSurrogate = code >= FIRST_SURROGATE && code <= LAST_SURROGATE;
    return code < SMALLEST_OF_LENGTH[length] || code > LAST_CHARACTER || isSurrogate ? 0 : length;
}

Json Json::Parse(std::string_view text) {
    // The parser takes a zero byte for the end of the text, and would report binary junk as a text cut short.
    if (const size_t zero = text.find('\0'); zero != std::string_view::npos) {
        throw DataError(fmt::format("byte {} is zero, which no text holds", zero));
    }
    JsonBuilder builder;
    // The two flags make the parser refuse anything after the value and skip comments.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

// Still throws for errors that the mender leaves alone, and `mended` may by then have gained
// places.
Json Json::ParseMending(std::string_view text, std::vector<MendedPlace>& mended) {
    return Parse(TextMender().Mend(text, mended));
}

std::string Json::Dump() const {
    std::string text;
    Append(text, *this);
    return text;
}

void Json::Expect(Kind kind, const char* what) const {
    constexpr size_t LONGEST_QUOTE = 60;
    // The offending value is quoted as JSON, cut to 60 characters so that a large object does not
    // flood the message. It is dumped only when the check fails.
    if (m_Kind != kind) throw DataError(fmt::format("expected {}, found {:.{}}", what, Dump(), LONGEST_QUOTE));
}

bool Json::AsBool() const {
    Expect(Kind::BOOL, "true or false");
    return m_Integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw DataError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    Expect(Kind::INTEGER, "a whole number");
    return m_Integer;
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // Checked while still a double, because converting a value beyond the float range is
    // undefined.
    if (std::abs(value) > std::numeric_limits<float>::max()) throw DataError(fmt::format("{} is out of range", value));
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    // Whole numbers are accepted as reals, so content may write 1 for 1.0. Beyond 2^53 the result
    // may be rounded.
    if (IsInteger()) return static_cast<double>(m_Integer);
    Expect(Kind::REAL, "a number");
    return m_Real;
}

const std::string& Json::AsString() const {
    Expect(Kind::STRING, "a text");
    return m_String;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::ARRAY, "a list");
    return m_Items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::OBJECT, "an object");
    return m_Members;
}

std::vector<Json>& Json::Items() {
    // std::as_const selects the const overload, which checks the kind; without it this would call
    // itself forever. Casting const away is allowed because this object is not const here.
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}
std::vector<Json::Member>& Json::Members() {
    return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}
size_t Json::Size() const {
    return m_Items.size() + m_Members.size();
}

// Searches in key order without a kind check, since other kinds have no members. Adding or erasing
// members can invalidate the pointer.
const Json* Json::Find(std::string_view key) const {
    for (const Member& member : m_Members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for every missing member, so lookups can be chained: json["a"]["b"]
    // is null even when "a" is absent.
    static const Json NONE;
    const Json* found = Find(key);
    return found ? *found : NONE;
}

const Json& Json::At(size_t index) const {
    // Items() throws first if this is no list. Index 3 in a list of two reports "expected at least
    // 4 items".
    if (index >= Items().size()) throw DataError(fmt::format("expected at least {} items", index + 1));
    return m_Items[index];
}

// A value that is neither null nor an object finds nothing and then throws in Members(). The
// reference holds until members are next added or erased.
Json& Json::Slot(std::string_view key) {
    if (IsNull()) m_Kind = Kind::OBJECT;
    if (Json* found = Find(key)) return *found;
    Members().push_back({std::string(key), {}});
    return m_Members.back().value;
}

Json& Json::Set(std::string_view key, Json value) {
    Slot(key) = std::move(value);
    return *this;
}

void Json::Erase(std::string_view key) {
    // Removes every member with this key, and does nothing when there is none or this is no
    // object.
    std::erase_if(m_Members, [key](const Member& member) { return member.key == key; });
}

void Json::Push(Json value) {
    if (IsNull()) m_Kind = Kind::ARRAY;
    Items().push_back(std::move(value));
}

void Json::Merge(const Json& over) {
    if (!over.IsObject()) {
        *this = over;
        return;
    }
    // Starts from an empty object rather than copying `over`, so that nulls nested in it are still
    // dropped: merging {"a":{"b":null}} into 5 gives {"a":{}}.
    if (!IsObject()) *this = MakeObject();
    // Into an empty object, room for every key at once rather than growing by one at a time. (`over` cannot lie in
    // an empty object, so the room may move it.)
    if (m_Members.empty()) m_Members.reserve(over.m_Members.size());
    // Merging {"a":null,"b":{"d":3}} into {"a":1,"b":{"c":2}} gives {"b":{"c":2,"d":3}}. Existing
    // keys keep their position and new ones go to the end. Lists are replaced whole, so nulls
    // inside them stay.
    for (const auto& [key, value] : over.m_Members) {
        if (value.IsNull()) {
            Erase(key);
        } else {
            Slot(key).Merge(value);
        }
    }
}

bool Json::operator==(const Json& other) const {
    // An INTEGER and a REAL compare by value, so 1 equals 1.0. Otherwise all fields are compared,
    // and members in order, so two objects with the same members in a different order are not
    // equal.
    if (IsNumber() && other.IsNumber() && m_Kind != other.m_Kind) return AsDouble() == other.AsDouble();
    return m_Kind == other.m_Kind && m_Integer == other.m_Integer && m_Real == other.m_Real &&
           m_String == other.m_String && m_Items == other.m_Items && m_Members == other.m_Members;
}

}  // namespace qv

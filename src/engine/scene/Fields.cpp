/*
 * Matches a record's fields with the members of a JSON object. A record's Describe leads to Visit
 * for each field, and the constructor that was used decides whether the field is read, written or
 * shown to a visitor. Errors collect their path on the way out, as each level adds its key or
 * index. The codecs of the plain types, vectors and colours are defined here too.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"

namespace qv {
namespace {

constexpr const char* COLORS_FILE = "colors.json";

// Kept by Engine::Get as state of the run, so colors.json is read when a colour without a '#' is
// first looked up, and then stays in memory.
struct NamedColors {
    Json byName = Assets::Exists(COLORS_FILE) ? Assets::ReadJson(COLORS_FILE) : Json();
};

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused. Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // For "#FF000080" the shift leaves FF0000 as the colour, and the low byte 128 gives an alpha
    // of about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

// Takes a hex colour or a name, with an optional alpha after a colon, as in "#FF0000:0.25". Names
// need a running engine, because Engine::Get throws without one.
std::optional<Color> ParseColor(std::string_view text) {
    const size_t colon = text.find(':');
    std::string_view name = text.substr(0, colon);
    if (!name.starts_with('#')) {
        const Json& named = Engine::Get<NamedColors>().byName[name];
        // Looked up once only: an entry in the file must be a hex colour itself, not another name.
        // An unknown name is left as it is, and ParseHex refuses it for want of a '#'.
        if (named.IsString()) name = named.AsString();
    }
    std::optional<Color> color = ParseHex(name);
    if (!color || colon == std::string_view::npos) return color;
    // Replaces an alpha from the hex digits, so "#FF000080:0.25" ends with 0.25. The number must
    // reach the end of the text.
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), color->a);
    return error == std::errc() && end == text.end() ? color : std::nullopt;
}

template <class V>
void ReadVector(const Json& json, V& vector) {
    if (json.IsNumber()) {
        vector = V(json.AsFloat());
        return;
    }
    if (json.Items().size() != V::length()) throw DataError(fmt::format("expected {} numbers", V::length()));
    for (int i = 0; i < V::length(); ++i) vector[i] = json.At(i).AsFloat();
}

template <class V>
Json WriteVector(const V& vector) {
    Json json;
    for (int i = 0; i < V::length(); ++i) json.Push(vector[i]);
    return json;
}

}  // namespace

// Keeps a pointer to the source, which must outlive this object. There is one taken flag for each
// member.
Fields::Fields(const Json& source, const DataContext& context) : m_Context(context), m_Source(&source) {
    m_Taken.resize(source.Members().size());
}

Fields::Fields(const DataContext& context, size_t expectedFields) : m_Context(context), m_Written(Json::MakeObject()) {
    m_Written.Members().reserve(expectedFields);
}

// Sets no source, so Visit goes to the writer, and WriteErased hands the field to the visitor
// instead of writing it.
Fields::Fields(ReferenceVisitor visitor) : m_ReferenceVisitor(std::move(visitor)) {}

Fields::Fields(SlotVisitor visitor) : m_SlotVisitor(std::move(visitor)) {}

void Fields::Visit(std::string_view name, void* field, Reader read, Writer write) {
    if (!m_Source) return write(*this, name, field);
    const std::vector<Json::Member>& members = m_Source->Members();
    // Backwards, so that the last of a repeated key counts.
    for (size_t i = members.size(); i-- > 0;) {
        if (members[i].key != name) continue;
        // Marks only the member that is read; in CONTENT form RejectUnknown therefore reports an
        // earlier repeat of the key.
        m_Taken[i] = true;
        try {
            return read(members[i].value, field, m_Context);
        } catch (const DataError& error) {
            throw error.Under(name);
        }
    }
}

void Fields::Put(std::string_view name, Json value) {
    // Appends without a search for the key, so members stand in the order in which Describe names
    // them.
    m_Written.Members().push_back({std::string(name), std::move(value)});
}

void Fields::RejectUnknown() const {
    // In the other forms unknown keys are let through, so that data with extra fields still loads.
    if (m_Context.form != DataForm::CONTENT) return;
    for (size_t i = 0; i < m_Taken.size(); ++i) {
        if (!m_Taken[i]) throw DataError("unknown field").Under(m_Source->Members()[i].key);
    }
}

ReferenceLinker& ReferenceLinker::Of(const DataContext& context) {
    if (!context.linker) throw DataError("only a template can refer to a node");
    return *context.linker;
}

int detail::ReadEnum(const Json& json, const EnumNames& names) {
    // A number is not checked against the names, so a value written in SAVED form can be read back
    // even if it has no name.
    if (!json.IsString()) return json.AsInt();
    if (const std::optional<int> value = names.ValueOf(json.AsString())) return *value;
    std::string known;
    for (const auto& member : names.All()) known += (known.empty() ? "" : ", ") + member.first;
    throw DataError(fmt::format("{} is none of {}", json.Dump(), known));
}

void detail::ReadItems(const Json& json, const std::function<void(const Json&, size_t)>& read) {
    for (size_t i = 0; i < json.Items().size(); ++i) {
        try {
            read(json.Items()[i], i);
        } catch (const DataError& error) {
            // An error in the third item comes out under "[2]", and the callers further out add
            // their own keys.
            throw error.Under(fmt::format("[{}]", i));
        }
    }
}

void detail::ReadMembers(const Json& json, const std::function<void(const Json&, const std::string&)>& read) {
    for (const auto& [key, value] : json.Members()) {
        try {
            read(value, key);
        } catch (const DataError& error) {
            throw error.Under(key);
        }
    }
}

// The arguments are a type and two statements, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DEFINE_CODEC(Type, read, write)                                         \
    void Codec<Type>::Read(const Json& json, Type& value, const DataContext&) { \
        read;                                                                   \
    }                                                                           \
    Json Codec<Type>::Write(const Type& value, const DataContext&) {            \
        return write;                                                           \
    }
// NOLINTEND(bugprone-macro-parentheses)

DEFINE_CODEC(bool, value = json.AsBool(), value)
DEFINE_CODEC(int, value = json.AsInt(), value)
DEFINE_CODEC(int64_t, value = json.AsInt64(), value)
DEFINE_CODEC(float, value = json.AsFloat(), value)
DEFINE_CODEC(double, value = json.AsDouble(), value)
DEFINE_CODEC(std::string, value = json.IsNull() ? "" : json.AsString(), value)
DEFINE_CODEC(Json, value = json, value)
DEFINE_CODEC(Vec2, ReadVector(json, value), WriteVector(value))
DEFINE_CODEC(Vec3, ReadVector(json, value), WriteVector(value))
DEFINE_CODEC(Vec4, ReadVector(json, value), WriteVector(value))

void Codec<Color>::Read(const Json& json, Color& value, const DataContext&) {
    const std::optional<Color> color = ParseColor(json.AsString());
    if (!color) throw DataError("no colour " + json.Dump());
    value = *color;
}

Json Codec<Color>::Write(const Color& value, const DataContext&) {
    // Clamping first keeps each part within 0 to 255 and so to two digits: 1.5 becomes FF. Alpha
    // is written even when it is full, and ParseHex accepts the nine characters.
    const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

}  // namespace qv

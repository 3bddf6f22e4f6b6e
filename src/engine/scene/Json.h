#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// Bad content or a bad saved text. Reads "file: place: problem".
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& problem) : DataError("", "", problem) {}

    /// The same error one level further out: under a key, or under an "[index]".
    DataError Under(std::string_view step) const;
    /// The same error with its file named. One that already has a file stays as it is.
    DataError InFile(std::string_view file) const;

private:
    DataError(std::string file, std::string place, std::string problem);

    std::string m_File, m_Place, m_Problem;
};

/// A JSON value whose objects keep their key order. Asking for the wrong kind throws a DataError.
class Json {
public:
    enum class Kind { NONE, BOOL, INTEGER, REAL, STRING, ARRAY, OBJECT };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Kind::INTEGER) {
        m_Integer = static_cast<int64_t>(value);
    }
    /// Holds the float's shortest decimal form: 0.3, not 0.30000001.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json MakeArray();
    static Json MakeArray(std::vector<Json> items);
    static Json MakeObject();
    static Json MakeObject(std::vector<Member> members);

    /// Comments are allowed, and depth is bounded. Throws a DataError with the line and column.
    static Json Parse(std::string_view text);
    /// A member of the outermost object that held what the reader could not take, and of a member that is a list, the
    /// item that did. The item is kept apart from the key, as a key may itself read like an item of another member:
    /// "eqi[4]".
    struct MendedPlace {
        std::string member;
        std::optional<size_t> item;
        /// The first thing mended there: "ill-formed UTF-8", "a lone surrogate", "a number out of range" or "nested
        /// too deeply".
        std::string problem;

        bool operator==(const MendedPlace&) const = default;
    };

    /// As Parse, but what it could not take is mended: ill-formed UTF-8 and an escaped surrogate that is no pair's
    /// read as replacement characters, and a number beyond a double's range or a value nested too deeply reads as
    /// null. Each place that held such a thing is added to `mended`, once.
    static Json ParseMending(std::string_view text, std::vector<MendedPlace>& mended);
    /// On one line, without blanks.
    std::string Dump() const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::NONE; }
    bool IsBool() const { return m_Kind == Kind::BOOL; }
    bool IsInteger() const { return m_Kind == Kind::INTEGER; }
    bool IsNumber() const { return IsInteger() || m_Kind == Kind::REAL; }
    bool IsString() const { return m_Kind == Kind::STRING; }
    bool IsArray() const { return m_Kind == Kind::ARRAY; }
    bool IsObject() const { return m_Kind == Kind::OBJECT; }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    /// The number of items or members; 0 for anything else.
    size_t Size() const;

    /// Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// A null value when this is no object or lacks the key.
    const Json& operator[](std::string_view key) const;
    const Json& At(size_t index) const;

    /// The member, added as null if missing. Slot, Set and Push turn a null into an object or array.
    Json& Slot(std::string_view key);
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    void Push(Json value);
    /// Lays `over` on top: objects merge key by key, a null removes its key, anything else replaces.
    void Merge(const Json& over);

    bool operator==(const Json& other) const;

private:
    explicit Json(Kind kind);
    void Expect(Kind kind, const char* what) const;

    Kind m_Kind = Kind::NONE;
    int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_String;
    std::vector<Json> m_Items;
    std::vector<Member> m_Members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

/// The length of the well-formed UTF-8 sequence that begins at `at`, or 0 when it is ill-formed.
size_t WellFormedUtf8Length(std::string_view text, size_t at);

}  // namespace qv

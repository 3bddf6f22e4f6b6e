#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/EnumNames.h"
#include "engine/scene/Json.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace qv {

class Node;
class ReferenceLinker;

/// What a text is for, which decides how strictly it is read and how enumerations are written.
enum class DataForm {
    /// Hand-written: an unknown key is an error.
    CONTENT,
    /// Unknown keys are skipped, and null leaves a field empty. Enumerations are numbers.
    SAVED,
    /// As SAVED, but enumerations are names.
    WIRE,
};

struct DataContext {
    DataForm form = DataForm::CONTENT;
    /// Present while a template is built.
    ReferenceLinker* linker = nullptr;
};

/// How a type is read and written. Specialise it with
///     static void Read(const Json&, T&, const DataContext&);   // throws DataError
///     static Json Write(const T&, const DataContext&);         // optional for content-only types
/// A record needs none: a member `void Describe(Fields&)` is enough.
template <class T>
struct Codec;

/// Visits a record's fields, to read them from a JSON object or write them to one in order.
/// A field without a key keeps its value.
class Fields {
public:
    Fields(const Json& source, const DataContext& context);
    /// Writes, with room made for so many fields at once.
    explicit Fields(const DataContext& context, size_t expectedFields = 0);

    template <class T>
    void operator()(std::string_view name, T& field) {
        Visit(name, &field, ReadErased<T>, WriteErased<T>);
    }

    bool IsReading() const { return m_Source != nullptr; }
    DataForm Form() const { return m_Context.form; }

    /// Ends a read; in content, throws for a key that no field took.
    void RejectUnknown() const;
    Json TakeWritten() { return std::move(m_Written); }

    /// Lists the nodes that a record's references point at instead, each with its field's name.
    using ReferenceVisitor = std::function<void(std::string_view field, const Object& target)>;
    explicit Fields(ReferenceVisitor visitor);

    /// Lists each field that names a node, a component or a template, and whether content filled it.
    struct SlotVisitor {
        std::function<void(std::string_view field, bool isFilled)> visit;
    };
    explicit Fields(SlotVisitor visitor);

private:
    using Reader = void (*)(const Json&, void*, const DataContext&);
    using Writer = void (*)(Fields&, std::string_view, void*);

    void Visit(std::string_view name, void* field, Reader read, Writer write);
    void Put(std::string_view name, Json value);

    template <class T>
    static void ReadErased(const Json& json, void* field, const DataContext& context) {
        Codec<T>::Read(json, *static_cast<T*>(field), context);
    }

    template <class T>
    static void WriteErased(Fields& self, std::string_view name, void* field) {
        const T& value = *static_cast<T*>(field);
        if (self.m_SlotVisitor.visit) {
            if constexpr (requires { Codec<T>::IsFilled(value); }) {
                self.m_SlotVisitor.visit(name, Codec<T>::IsFilled(value));
            }
        } else if (self.m_ReferenceVisitor) {
            if constexpr (requires { Codec<T>::VisitReferences(value, name, self.m_ReferenceVisitor); }) {
                Codec<T>::VisitReferences(value, name, self.m_ReferenceVisitor);
            }
        } else if constexpr (requires { Codec<T>::Write(value, self.m_Context); }) {
            self.Put(name, Codec<T>::Write(value, self.m_Context));
        }
    }

    DataContext m_Context;
    const Json* m_Source = nullptr;
    std::vector<bool> m_Taken;
    Json m_Written;
    ReferenceVisitor m_ReferenceVisitor;
    SlotVisitor m_SlotVisitor;
};

template <class T>
void FromJson(const Json& json, T& value, DataForm form = DataForm::CONTENT) {
    Codec<T>::Read(json, value, {form});
}

template <class T>
Json ToJson(const T& value, DataForm form = DataForm::SAVED) {
    return Codec<T>::Write(value, {form});
}

/// Declares the codec of a type whose Read and Write are in a source file.
#define DECLARE_CODEC(Type)                                                  \
    template <>                                                              \
    struct Codec<Type> {                                                     \
        static void Read(const Json& json, Type& value, const DataContext&); \
        static Json Write(const Type& value, const DataContext&);            \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
// A vector is an array of its parts, or one number for all of them.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
// "#RRGGBB", "#RRGGBBAA", or a name from colors.json.
DECLARE_CODEC(Color);

namespace detail {
int ReadEnum(const Json& json, const EnumNames& names);
/// Calls `read` for each item, with the index added to any error.
void ReadItems(const Json& json, const std::function<void(const Json&, size_t)>& read);
void ReadMembers(const Json& json, const std::function<void(const Json&, const std::string&)>& read);

template <class T>
concept Writable = requires(const T& value, const DataContext& context) { Codec<T>::Write(value, context); };
}  // namespace detail

/// Read from a name or a number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Json& json, E& value, const DataContext&) {
        value = static_cast<E>(detail::ReadEnum(json, EnumNames::Of<E>()));
    }
    static Json Write(E value, const DataContext& context) {
        return context.form == DataForm::SAVED ? Json(static_cast<int>(value)) : Json(EnumName(value));
    }
};

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
    static void Read(const Json& json, T& record, const DataContext& context) {
        if (json.IsNull()) return;
        Fields fields(json, context);
        record.Describe(fields);
        fields.RejectUnknown();
    }
    static Json Write(const T& record, const DataContext& context) {
        // A kind of record writes the same fields each time, so a record makes room for as many as the last one wrote
        // rather than moving them all each time that its object grows. A long list of records costs half as much so.
        static std::atomic<size_t> lastCount = 0;
        Fields fields(context, lastCount.load(std::memory_order_relaxed));
        const_cast<T&>(record).Describe(fields);
        Json written = fields.TakeWritten();
        lastCount.store(written.Members().size(), std::memory_order_relaxed);
        return written;
    }
};

/// Holds a template's references back until all of its nodes exist.
class ReferenceLinker {
public:
    /// Takes the node if it is, or carries, what the field wants.
    using Binder = bool (*)(void* field, Node& node);

    virtual void LinkOne(const std::string& path, void* field, Binder bind) = 0;
    /// Offers every node that matches the pattern, in tree order.
    virtual void LinkAll(const std::string& pattern, void* field, Binder bind) = 0;

    static ReferenceLinker& Of(const DataContext& context);

protected:
    ~ReferenceLinker() = default;
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, const DataContext& context) {
        list.clear();
        if (json.IsNull()) return;
        if constexpr (requires { Codec<T>::ReadPattern(json, list, context); }) {
            if (json.IsString()) return Codec<T>::ReadPattern(json, list, context);
        }
        list.resize(json.Items().size());
        detail::ReadItems(json, [&](const Json& item, size_t i) {
            if constexpr (std::is_same_v<T, bool>) {
                list[i] = item.AsBool();
            } else {
                Codec<T>::Read(item, list[i], context);
            }
        });
    }
    static Json Write(const std::vector<T>& list, const DataContext& context)
        requires detail::Writable<T>
    {
        Json json = Json::MakeArray();
        json.Items().reserve(list.size());
        for (const T& item : list) json.Push(Codec<T>::Write(item, context));
        return json;
    }
    static void VisitReferences(const std::vector<T>& list, std::string_view name,
                                const Fields::ReferenceVisitor& visit)
        requires requires(const T& item) { Codec<T>::VisitReferences(item, name, visit); }
    {
        for (const T& item : list) Codec<T>::VisitReferences(item, name, visit);
    }
    static bool IsFilled(const std::vector<T>& list)
        requires requires(const T& item) { Codec<T>::IsFilled(item); }
    {
        return !list.empty();
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Json& json, std::array<T, N>& list, const DataContext& context) {
        if (json.Items().size() != N) throw DataError("expected " + std::to_string(N) + " items");
        detail::ReadItems(json, [&](const Json& item, size_t i) { Codec<T>::Read(item, list[i], context); });
    }
    static Json Write(const std::array<T, N>& list, const DataContext& context)
        requires detail::Writable<T>
    {
        return Codec<std::vector<T>>::Write({list.begin(), list.end()}, context);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(const Json& json, std::map<std::string, T>& map, const DataContext& context) {
        map.clear();
        if (json.IsNull()) return;
        detail::ReadMembers(json,
                            [&](const Json& item, const std::string& key) { Codec<T>::Read(item, map[key], context); });
    }
    static Json Write(const std::map<std::string, T>& map, const DataContext& context)
        requires detail::Writable<T>
    {
        Json json = Json::MakeObject();
        for (const auto& [key, item] : map) json.Set(key, Codec<T>::Write(item, context));
        return json;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const DataContext& context) {
        value.reset();
        if (!json.IsNull()) Codec<T>::Read(json, value.emplace(), context);
    }
    static Json Write(const std::optional<T>& value, const DataContext& context)
        requires detail::Writable<T>
    {
        return value ? Codec<T>::Write(*value, context) : Json();
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const DataContext& context) {
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value) Codec<T>::Read(json, *value, context);
    }
    static Json Write(const std::shared_ptr<T>& value, const DataContext& context)
        requires detail::Writable<T>
    {
        return value ? Codec<T>::Write(*value, context) : Json();
    }
};

}  // namespace qv

#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace qv {

/// Whatever a Ref can point at, and so whatever can own a callback. A plain class may derive from it
/// or hold one as a member. A copy is a new object. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return m_Generation != nullptr; }

protected:
    /// Empties every Ref to this object, ahead of its destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    // A counter that outlives the object and moves on when the object ends.
    uint64_t* m_Generation;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
/// T may be incomplete, or an interface that the target implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            Bind(target, target);
        } else {
            Bind(target, dynamic_cast<const Object*>(target));
        }
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Generation(other.m_Generation), m_Expected(other.m_Expected) {}

    T* Get() const { return m_Target && *m_Generation == m_Expected ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(Ref));
        return target;
    }

    /// The same target as another class, or empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    void Bind(T* target, const Object* object) {
        if (!object || !object->m_Generation) return;
        m_Target = target;
        m_Generation = object->m_Generation;
        m_Expected = *m_Generation;
    }

    T* m_Target = nullptr;
    const uint64_t* m_Generation = nullptr;
    uint64_t m_Expected = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace qv

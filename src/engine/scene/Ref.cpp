/*
 * Gives each object a counter that moves on when the object ends, which is how a Ref notices that
 * its target has gone. Counters are reused but never freed, so an old Ref can still read its own.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/detail/TypeName.h"

namespace qv {
namespace {

struct Generations {
    // A deque, because growing it at the end leaves the addresses of earlier counters valid.
    std::deque<uint64_t> counters;
    std::vector<uint64_t*> free;
};

// Never destroyed: static accessors read their counter after the engine has gone.
Generations& AllGenerations() {
    static Generations& generations = *new Generations;
    return generations;
}

}  // namespace

Object::Object() {
    Generations& all = AllGenerations();
    if (all.free.empty()) all.free.push_back(&all.counters.emplace_back());
    m_Generation = all.free.back();
    all.free.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!m_Generation) return;
    // Moves on before the counter is reused: a Ref that expects 4 finds 5, even when a new object
    // holds it.
    ++*m_Generation;
    AllGenerations().free.push_back(m_Generation);
    m_Generation = nullptr;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    std::string name = spelt ? spelt.get() : type.name();
    for (const std::string_view prefix : {"qv::", "(anonymous namespace)::"}) {
        for (size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
    }
    return name;
}

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("used an empty " + TypeName(refType));
}

}  // namespace qv

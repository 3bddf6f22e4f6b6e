#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

/// The "--name VALUE" pairs that a tool was started with.
class CommandLine {
public:
    /// Throws `std::invalid_argument` for a name that is not among `known`, or lacks its value.
    CommandLine(int count, char** arguments, const std::set<std::string>& known) {
        for (int i = 1; i < count; i += 2) {
            const std::string name = arguments[i];
            if (!known.contains(name)) throw std::invalid_argument("unknown option " + name);
            if (i + 1 == count) throw std::invalid_argument(name + " needs a value");
            m_Values[name] = arguments[i + 1];
        }
    }

    std::optional<std::string> Find(const std::string& name) const {
        const auto value = m_Values.find(name);
        return value == m_Values.end() ? std::nullopt : std::optional(value->second);
    }

    std::string Require(const std::string& name) const {
        const auto value = Find(name);
        if (!value || value->empty()) throw std::invalid_argument(name + " is required");
        return *value;
    }

    /// Throws `std::invalid_argument` unless all of the text is a T.
    template <class T>
    static T Number(std::string_view text) {
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a fitting number");
        }
        return number;
    }

private:
    std::map<std::string, std::string> m_Values;
};

}  // namespace qv

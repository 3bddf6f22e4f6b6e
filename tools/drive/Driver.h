#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Json.h"

namespace qv {

class Harness;

/// The rest of a command's line, taken word by word. Words are parted by blanks: spaces, tabs, or the carriage
/// returns of a script with another system's line ends. Asking for what is not there throws.
class CommandArguments {
public:
    static constexpr std::string_view BLANKS = " \t\r\v\f";

    explicit CommandArguments(std::string_view text) : m_Text(text) {}

    bool IsEmpty() const { return m_Text.find_first_not_of(BLANKS) == std::string_view::npos; }
    std::string Word();
    double Number();
    /// All that is left, which may have blanks inside, without the blanks around it.
    std::string Rest();
    /// All that is left as it was typed, blanks included.
    std::string Text();
    /// Throws when something is left.
    void End() const;

private:
    std::string_view m_Text;
};

/// Carries out one line of the driver's language (docs/driver.md), and answers it.
Json RunCommand(Harness& game, std::string_view line);

}  // namespace qv

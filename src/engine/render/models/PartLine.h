#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace qv {

/// The words of one line of a model. Each is taken at most once, so that `Finish` can reject what nobody understood.
/// Every mistake is thrown as `std::invalid_argument`.
class PartLine {
public:
    explicit PartLine(std::string_view text);

    /// The next word that is left. `what` names it in the error when there is none.
    std::string_view TakeNext(std::string_view what);
    bool TakeFlag(std::string_view flag);

    /// The rest of the first word that starts with `prefix`, such as "@" or "rot=".
    std::optional<std::string_view> TakeValue(std::string_view prefix);
    std::optional<float> TakeNumber(std::string_view prefix);
    std::optional<glm::vec3> TakeVector(std::string_view prefix);

    /// The first word that is left and is no `key=value`.
    std::optional<std::string_view> TakePlain();
    void Finish() const;

    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::vector<float> Numbers(std::string_view text, std::size_t fewest, std::size_t most);

private:
    std::vector<std::string_view> m_Words;
};

}  // namespace qv

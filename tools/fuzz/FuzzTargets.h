#pragma once

#include <memory>
#include <string_view>

namespace qv {

/// Feeds outside input to one reader of it. Anything that it throws, and any fault that it logs, is a finding.
class FuzzTarget {
public:
    /// "profile", "table", "reply" or "request", as the folders under tests/fixtures/fuzz are named.
    static std::unique_ptr<FuzzTarget> Named(std::string_view name);

    virtual ~FuzzTarget() = default;
    virtual void Feed(std::string_view input) = 0;
    /// Whether logging that fault is the right answer to bad input.
    virtual bool Expects(std::string_view fault) const { return false; }
};

}  // namespace qv

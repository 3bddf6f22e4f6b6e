#pragma once

#include <string>

#include "core/kinds/MissionTargetID.h"

namespace qv {

/// Hears the progress reports of a `Subject`, and decides whether each counts toward its own target.
class Observer {
public:
    virtual ~Observer() = default;

    /// `info` is the count, as decimal text.
    virtual void onNotify(MissionTargetID id, const std::string& info) = 0;
};

}  // namespace qv

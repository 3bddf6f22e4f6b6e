#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/Observer.h"

namespace qv {

/// Passes each progress report to its observers, in the order in which they were added.
class Subject {
public:
    virtual ~Subject() = default;

    void addObserver(std::shared_ptr<Observer> observer);
    /// Removes the first occurrence only.
    void removeObserver(const std::shared_ptr<Observer>& observer);
    void clearObserver() { observers.clear(); }

    /// An observer added during the pass is not told in that pass.
    virtual void Notify(MissionTargetID id, const std::string& info);
    /// Whether any observer has a reward waiting.
    virtual bool AnyToClaim() { return false; }

protected:
    std::vector<std::shared_ptr<Observer>> observers;
};

}  // namespace qv

#include "core/events/Subject.h"

#include <algorithm>

namespace qv {

void Subject::addObserver(std::shared_ptr<Observer> observer) {
    observers.push_back(std::move(observer));
}

void Subject::removeObserver(const std::shared_ptr<Observer>& observer) {
    const auto found = std::ranges::find(observers, observer);
    if (found != observers.end()) observers.erase(found);
}

void Subject::Notify(MissionTargetID id, const std::string& info) {
    const std::size_t count = observers.size();
    for (std::size_t i = 0; i < count && i < observers.size(); ++i) {
        // An observer may change the list, so hold it until it returns.
        const auto observer = observers[i];
        observer->onNotify(id, info);
    }
}

}  // namespace qv

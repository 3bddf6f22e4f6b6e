/*
 * A caught exception is written to the log together with the place where it arose.
 */
#include "engine/scene/Callback.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace qv {

void ReportFault(const char* during, const Object* where) {
    std::string place;
    if (const auto* component = dynamic_cast<const Component*>(where)) {
        place = fmt::format(" of {} on {}", component->ClassName(), component->Self().Path());
    } else if (const auto* node = dynamic_cast<const Node*>(where)) {
        place = " on " + node->Path();
    }
    try {
        // Throwing again recovers the exception's type, which works only inside a catch block;
        // with no exception being handled, this would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Fault("In {}{}: {}", during, place, error.what());
    } catch (...) {
        Log::Fault("In {}{}: an unknown exception", during, place);
    }
}

}  // namespace qv

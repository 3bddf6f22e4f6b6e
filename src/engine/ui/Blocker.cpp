#include "engine/ui/Blocker.h"

namespace qv {

REGISTER_COMPONENT(Blocker);

}  // namespace qv

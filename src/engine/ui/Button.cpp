#include "engine/ui/Button.h"

namespace qv {

REGISTER_COMPONENT(Button);

}  // namespace qv

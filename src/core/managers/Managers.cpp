/*
 * Registers the managers' root and the two marker components by class.
 */
#include "core/managers/Managers.h"

namespace qv {

REGISTER_COMPONENT(Managers);
REGISTER_COMPONENT(GUIToolManager);
REGISTER_COMPONENT(ToolManager);

}  // namespace qv

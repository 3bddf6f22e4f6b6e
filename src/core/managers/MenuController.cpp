/*
 * Registers the menu controller and describes its blocker node as a field.
 */
#include "core/managers/MenuController.h"

namespace qv {

REGISTER_COMPONENT(MenuController);

void MenuController::Describe(Fields& fields) {
    fields("PanelBlocklAll", PanelBlocklAll);
}

}  // namespace qv

/*
 * Keeps GameManager out of the StateMachine template's header.
 */
#include "core/states/StateMachine.h"

#include "ui/shell/GameManager.h"

namespace qv {

bool AreStateMachinesPaused() {
    return GameManager::IsPauseGame();
}

}  // namespace qv

#include "profile/account/SavingMachine.h"

namespace qv {

void SavingMachine::Setup(float maxSaveCooldown, std::function<void()> save) {
    cooldown = 0;
    maxCooldown = maxSaveCooldown;
    saveFunction = std::move(save);
}

void SavingMachine::Update(float deltaTime) {
    if (cooldown > 0) cooldown -= deltaTime;
    if (IsReady()) Run();
}

void SavingMachine::Save() {
    // Further requests before the next frame join the one that is waiting.
    if (cooldown <= 0) {
        Run();
    } else {
        debt = 1;
    }
}

void SavingMachine::ForceSave() {
    if (saveFunction) Run();
}

void SavingMachine::Run() {
    cooldown = maxCooldown;
    debt = 0;
    if (saveFunction) saveFunction();
}

}  // namespace qv

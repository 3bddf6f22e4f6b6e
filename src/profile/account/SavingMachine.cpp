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
    // A request that finds one already waiting joins it rather than running at once: running it would let the second
    // request of a frame upload at once and a third queue another upload, two within a frame. Any number of requests
    // during the cooldown make one upload, on the next frame.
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

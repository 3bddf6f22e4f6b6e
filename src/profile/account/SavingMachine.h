#pragma once

#include <functional>

namespace qv {

/// Runs a save at a steady pace. A save that is asked for in between runs on the next frame.
class SavingMachine {
public:
    void Setup(float maxSaveCooldown, std::function<void()> save);
    void Update(float deltaTime);

    void Save();
    void ForceSave();
    bool IsReady() const { return cooldown <= 0 || debt > 0; }

private:
    void Run();

    float cooldown = 0;
    float maxCooldown = 5;
    std::function<void()> saveFunction;
    int debt = 0;  ///< 1 while a save that was asked for is waiting.
};

}  // namespace qv

/*
 * Puts the `developer` setting in front of each key query and reads it afresh every time; while it
 * is off, the input is not asked.
 */
#include "core/utility/DeveloperKeys.h"

#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"

namespace qv::DeveloperKeys {

bool AreEnabled() {
    return Engine::Get<Settings>().developer;
}

bool IsHeld(std::string_view key) {
    return AreEnabled() && Engine::Get<Input>().IsKeyHeld(key);
}

bool WasPressed(std::string_view key) {
    return AreEnabled() && Engine::Get<Input>().WasKeyPressed(key);
}

}  // namespace qv::DeveloperKeys

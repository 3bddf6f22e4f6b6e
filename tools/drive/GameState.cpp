#include "drive/GameState.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "profile/ProfileManager.h"

namespace qv {

Json GameState() {
    const auto profile = ProfileManager::Instance() ? ProfileManager::MyProfile() : nullptr;

    Json state = Json::MakeObject();
    state.Set("scene", Engine::Get<Scenes>().ActiveName());
    state.Set("profile", profile ? Json::Parse(profile->ToJsonString()) : Json());
    state.Set("match", profile ? ToJson(profile->GetMatchData()) : Json());
    return state;
}

}  // namespace qv

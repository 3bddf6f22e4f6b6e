/*
 * Takes a snapshot of the game as JSON, gathered anew from the managers at each call. A missing
 * profile, screen or match manager leaves its part null or empty, so the state can be read outside
 * a battle too. LivingEnemies also serves callers that want the entities themselves.
 */
#include "drive/GameState.h"

#include "combat/heroes/Character.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

Json Popups() {
    Json names = Json::MakeArray();
    if (const Ref<GUIManager> screens = GUIManager::Instance()) {
        for (const Ref<UICanvas>& popup : screens->CurrentOpenedPopup()) {
            if (popup) names.Push(EnumName(popup->ID()));
        }
    }
    return names;
}

// Gives back the object it was handed, so that Hero can chain a further member.
Json& AddFighter(Json& json, const IngameObject& fighter) {
    return json.Set("x", fighter.Position().x).Set("z", fighter.Position().z).Set("hp", fighter.GetHP().ToDouble());
}

Json Hero() {
    const Ref<IngameManager> match = IngameManager::Instance();
    const Ref<Character> hero = match ? match->CurrentCharacter() : nullptr;
    // Stays a default value when there is no hero, which tells that apart from a hero with zero
    // health.
    Json json;
    if (hero) AddFighter(json, *hero).Set("maxHp", hero->GetMaxHP().ToDouble());
    return json;
}

std::vector<Ref<IngameObject>> Registered(IngameType type) {
    const Ref<IngameEntityManager> registry = IngameEntityManager::Existing();
    std::vector<Ref<IngameObject>> entities;
    if (registry) entities = registry->m_IngameObjectMap.Values();
    // Null entries go first, so callers may dereference whatever is returned.
    std::erase_if(entities, [type](const auto& entity) { return !entity || entity->m_IngameType != type; });
    return entities;
}

}  // namespace

std::vector<Ref<IngameObject>> LivingEnemies() {
    std::vector<Ref<IngameObject>> enemies = Registered(IngameType::ENEMY);
    std::erase_if(enemies, [](const auto& enemy) { return enemy->IsDead(); });
    return enemies;
}

Json GameState() {
    // The profile is asked for only once its manager is known to exist.
    const auto profile = ProfileManager::Instance() ? ProfileManager::MyProfile() : nullptr;
    Json enemies = Json::MakeArray();
    for (const Ref<IngameObject>& enemy : LivingEnemies()) {
        // A named local, because AddFighter changes it in place and returns a reference to it.
        Json json = Json::MakeObject({{"class", enemy->ClassName()}});
        enemies.Push(AddFighter(json, *enemy));
    }

    Json state = Json::MakeObject();
    state.Set("scene", Engine::Get<Scenes>().ActiveName());
    state.Set("popups", Popups());
    state.Set("profile", profile ? Json::Parse(profile->ToJsonString()) : Json());
    state.Set("match", profile ? ToJson(profile->GetMatchData()) : Json());
    state.Set("hero", Hero());
    state.Set("enemies", std::move(enemies));
    state.Set("bullets", Registered(IngameType::BULLET).size());
    return state;
}

}  // namespace qv

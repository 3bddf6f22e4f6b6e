/*
 * Looks the hero's node up through the match, and copes with either being absent.
 */
#include "combat/heroes/CurrentHero.h"

#include "combat/heroes/Character.h"
#include "match/IngameManager.h"

namespace qv {

Ref<Node> CurrentHeroNode() {
    const auto match = IngameManager::Instance();
    const auto hero = match ? match->CurrentCharacter() : nullptr;
    return hero ? hero->GetNode() : nullptr;
}

}  // namespace qv

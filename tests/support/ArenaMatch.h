#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "data/modes/GameMode.h"
#include "drive/Harness.h"

namespace qv {

class Character;
class Enemy;
class IngameManager;

struct ArenaOptions {
    CharacterType hero = CharacterType::HANK;
    /// The table id of the weapon that it carries; 0 keeps its own.
    int weapon = 0;
    int weaponRank = 1;
    /// Template names. They stand in a row across the far half of the room.
    std::vector<std::string> enemies;
    /// 1, where a new player takes less damage, or 5.
    int level = 5;
    LevelDifficulty difficulty = LevelDifficulty::NORMAL;
    /// A folder laid over the arena's assets, which may cover a file of them; empty for none.
    std::filesystem::path assets;
};

/// The whole game, in a campaign match of two open rooms that hold only what the test puts there. A room is centred
/// on the origin and reaches 10.6 each way; the hero starts at z -5, and the gate opens once all that was placed is
/// dead.
///
///     ArenaMatch game({.hero = CharacterType::ADA, .enemies = {"Enemy1", "Enemy3"}});
///     game.SetBot(true);
///     game.WaitUntilCleared();
class ArenaMatch : public Harness {
public:
    /// A game on the arena's assets that has not started, for a test that seeds its store first.
    ArenaMatch();
    explicit ArenaMatch(const ArenaOptions& options);

    /// Starts the game if need be, and then a new match. It is free, so a test may play any number in turn.
    void Begin(const ArenaOptions& options = {});
    /// Takes an enemy from its pool and wakes it, as an instance spawn point does.
    Ref<Enemy> Place(const std::string& enemyTemplate, Vec3 position);
    void WaitUntilCleared(double seconds = 120);

    static Ref<IngameManager> Match();
    /// A revive replaces it.
    static Ref<Character> Hero();

    /// Those of the options, in their order.
    std::vector<Ref<Enemy>> m_Enemies;
};

}  // namespace qv

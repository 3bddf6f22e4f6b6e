/*
 * Brings the whole game into a campaign match with a chosen hero and a row of enemies. Begin
 * starts the game if it is not running, readies the profile, changes to the battle and, once that
 * has settled, places the enemies through Place. Match and Hero look up the current objects on
 * each call, so nothing is held over from an earlier match.
 */
#include "support/ArenaMatch.h"

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "core/pools/SimplePool.h"
#include "drive/Battles.h"
#include "match/IngameManager.h"
#include "match/rooms/Room.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int ARENA_WORLD = 99;
constexpr float ENEMY_ROW_Z = 3;
constexpr float ENEMY_ROW_WIDTH = 12;

AppOptions OnArenaAssets(const std::filesystem::path& overlay = {}) {
    AppOptions options;
    options.engine.assetRoots = {Assets::ShareFolder() / "assets", FixturesFolder() / "match"};
    if (!overlay.empty()) options.engine.assetRoots.push_back(overlay);
    return options;
}

void ChooseHero(PlayerProfile& profile, const ArenaOptions& options) {
    // The hero is unlocked before it is selected and given a weapon, so a profile that lacks it
    // will do.
    if (!profile.IsUnlockCharacter(options.hero)) profile.UnlockCharacter(options.hero, false);
    profile.SelectCharacter(options.hero);
    if (options.weapon != 0)
        profile.EquipWeapon(options.hero, profile.AddNewWeapon(options.weapon, 1, options.weaponRank));
}

}  // namespace

ArenaMatch::ArenaMatch() : Harness(OnArenaAssets()) {}

ArenaMatch::ArenaMatch(const ArenaOptions& options) : Harness(OnArenaAssets(options.assets)) {
    Begin(options);
}

void ArenaMatch::Begin(const ArenaOptions& options) {
    if (!IsRunning()) Start();
    WaitUntilSettled(*this);
    const auto profile = ProfileManager::MyProfile();
    ChooseHero(*profile, options);
    profile->InitNewMatch(options.level, ARENA_WORLD, options.difficulty, GameMode::CAMPAIGN);
    profile->SetIsNewMatchData(false);
    GameManager::Instance()->ChangeToBattle(GameMode::CAMPAIGN);
    WaitUntilSettled(*this);

    m_Enemies.clear();
    // One gap more than there are enemies keeps the row off both ends: two enemies give a gap of 4
    // and stand at x -2 and 2, a single one stands at 0.
    const float gap = ENEMY_ROW_WIDTH / static_cast<float>(options.enemies.size() + 1);
    float x = -ENEMY_ROW_WIDTH / 2;
    for (const std::string& name : options.enemies) m_Enemies.push_back(Place(name, {x += gap, 0, ENEMY_ROW_Z}));
}

// Needs a match with a current room, whose required kills go up by one for each enemy placed. The
// enemy is returned but not added to m_Enemies; Begin does that for its own.
Ref<Enemy> ArenaMatch::Place(const std::string& enemyTemplate, Vec3 position) {
    const auto enemy = SimplePool::Spawn(Template::Require(enemyTemplate), position)->GetComponent<Enemy>();
    enemy->m_IsSpawnedInstance = true;
    enemy->BattleCry();
    ++Match()->m_CurrentRoom->m_RequiredKillAmount;
    return enemy;
}

void ArenaMatch::WaitUntilCleared(double seconds) {
    WaitUntil([] { return Match()->IsClearRoom; }, "the clearing of the room", seconds);
}

Ref<IngameManager> ArenaMatch::Match() {
    return IngameManager::Instance();
}

Ref<Character> ArenaMatch::Hero() {
    return Match()->CurrentCharacter();
}

}  // namespace qv

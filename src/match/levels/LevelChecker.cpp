/*
 * Adds up the gold and enemies of every campaign level and logs them by column. Check walks the
 * levels, and GetLevelAnalytic reads each level's rooms, their spawn points and the enemy
 * templates behind them, without spawning anything. The columns are logged only after the last
 * level, so an exception on the way leaves them out.
 */
#include "match/levels/LevelChecker.h"

#include <array>

#include "combat/enemies/Enemy.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "match/levels/LevelConfig.h"
#include "match/rooms/Room.h"
#include "match/spawning/SpawnPoint.h"

namespace qv {
namespace {

constexpr int WORLDS = 4;
constexpr int LEVELS_PER_WORLD = 20;
// Fixes the order in which the columns are logged.
constexpr std::array COLUMNS = {&LevelAnalytics::gold, &LevelAnalytics::small, &LevelAnalytics::medium,
                                &LevelAnalytics::tower, &LevelAnalytics::boss};

void Count(LevelAnalytics& level, EnemyType type, int amount) {
    switch (type) {
        case EnemyType::CREEP: level.small += amount; break;
        case EnemyType::MEDIUM: level.medium += amount; break;
        case EnemyType::TOWER: level.tower += amount; break;
        case EnemyType::BOSS: level.boss += amount; break;
        // Traps have no column, though their gold is still in the total.
        case EnemyType::TRAP: break;
    }
}

}  // namespace

REGISTER_COMPONENT(LevelChecker);

void LevelChecker::Check() {
    std::array<std::string, COLUMNS.size()> texts;
    for (int level = 1; level <= WORLDS * LEVELS_PER_WORLD; ++level) {
        // Levels run on through the worlds: 20 gives 19 / 20 + 1 = 1, and 21 gives 20 / 20 + 1 =
        // 2.
        const LevelAnalytics figures = GetLevelAnalytic(level, (level - 1) / LEVELS_PER_WORLD + 1);
        for (size_t i = 0; i < COLUMNS.size(); ++i) texts[i] += std::to_string(figures.*COLUMNS[i]) + "\n";
    }
    for (const std::string& text : texts) Log::Info("{}", text);
}

LevelAnalytics LevelChecker::GetLevelAnalytic(int level, int world) {
    const std::string name = LevelConfig::CampaignName(world, level);
    Log::Info("Load {}", name);
    const auto data = GameData::Instance();
    LevelAnalytics figures;
    BigNumber gold;
    for (const Template& room : Template::Require(name).Read<LevelConfig>()->rooms) {
        for (const auto& point : room.Read<Room>()->m_SpawnPoints) {
            const auto enemy = point->enemyPrefab.Read<Enemy>();
            const EnemyDataConfig* row = data->GetEnemyData(enemy->m_EnemyID);
            // Traps need a row too, since the gold is looked up before the type is considered.
            if (!row) throw DataError(point->enemyPrefab.Name() + " has no row in the enemy table");
            gold += BigNumber(data->GetGoldDropByEnemy(row->igcDrop, world)) * point->amount;
            Count(figures, enemy->m_EnemyType, point->amount);
        }
    }
    // Rounded once, at the end, so that fractions from single spawn points can add up.
    figures.gold = ToInt(std::round(gold.ToDouble()));
    return figures;
}

}  // namespace qv

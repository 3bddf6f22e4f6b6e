/*
 * Loads enemies, their attacks and the gold they drop, and works out how enemy health grows.
 * Attacks are a separate table that enemies refer to by a list of ids. A bad attack row is logged
 * and passed over, while the loaders of enemies and gold catch nothing themselves. The endless
 * mode setup overwrites the health of a config that the caller passes in.
 */
#include "data/GameData.h"

#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"
#include "engine/platform/Log.h"

namespace qv {

namespace {

constexpr int GOLD_CLASS_COUNT = 7;

/// Notes in `column` the column that it is about to read, for the log of a failing row.
EnemyAttackDataConfig ReadEnemyAttack(const TableRow& row, std::string& column) {
    // The assignment runs before the cell is read, so when reading throws, `column` already holds
    // the name of the cell at fault.
    const auto number = [&](const char* name) { return row.Float(column = name, 0); };

    const int id = row.Int("ID");
    const int damage = ToInt(number("Damage"));
    const int increaseDamage = ToInt(number("IncreaseDamage"));
    const float range = number("RangeAttack");
    const int amount = row.Int(column = "BulletAmount", 0);
    const float speed = number("BulletSpeed");
    const float maxSpeed = number("BulletMaxSpeed");
    const float minSpeed = number("BulletMinSpeed");
    const float accel = number("BulletAccel");
    number("ReloadTime");
    const float rateOfFire = number("RateOfFire");
    const float increaseROF = number("IncROF");

    EnemyAttackDataConfig attack;
    attack.Init(id, damage, increaseDamage, range, rateOfFire, increaseROF);
    attack.InitBullet(amount, speed, maxSpeed, minSpeed, accel, row.Text(column = "BulletPrefab", ""), "");
    return attack;
}

}  // namespace

void GameData::LoadEnemy() {
    Log::Info("Load Data Enemy");
    ReadRows(RequireAsset("Enemy"), [&](const TableRow& row) {
        EnemyDataConfig enemy;
        enemy.Init(row.Int("ID"), row.Int("World", 1), row.Int("IGCDrop", 0), row.Int("EXP", 0),
                   row.Float("DetectRange", 0));
        enemy.InitMovement(row.Float("MoveSpeed", 0), row.Float("MaxSpeed", 0), row.Float("MinSpeed", 0),
                           row.Float("AccelSpeed", 0));
        enemy.InitWeapons(row.GuardedIntList("Attacks"));
        enemy.InitHealth(row.Big("Health", 0), row.Big("IncreaseHealth", 0));
        AddRecord(m_EnemyDataConfigs, enemy.id, enemy);
    });
    // Every room would open without a foe, and every level be won at its first gate.
    if (m_EnemyDataConfigs.empty()) throw DataError("table \"Enemy\": there are no enemies");
    Log::Info("Load Data Enemy Done");
}

void GameData::LoadEnemyAttackDataConfig() {
    // Declared outside the `try`, so that the handler can still read the name after
    // `ReadEnemyAttack` has thrown.
    std::string column;
    ReadRows(RequireAsset("EnemyAttack"), [&](const TableRow& row) {
        try {
            const EnemyAttackDataConfig attack = ReadEnemyAttack(row, column);
            // Reached only when the whole row was read, so a failing row leaves no half-filled
            // attack behind.
            AddRecord(m_EnemyAttackDataConfigs, attack.id, attack);
        } catch (const std::exception& error) {
            Log::Info("Error Column :{}", column);
            Log::Error("{}", row.Place(error));
        }
    });
}

void GameData::LoadGoldDropConfig() {
    ReadRows(RequireAsset("GoldDrop"), [&](const TableRow& row) {
        GoldDrop drop;
        drop.world = row.Int("World");
        for (int goldClass = 1; goldClass <= GOLD_CLASS_COUNT; ++goldClass) {
            // The column headings are the class numbers themselves, "1" to "7", and each is read
            // without a default.
            drop.AddGold(goldClass, row.Int(std::to_string(goldClass)));
        }
        AddRecord(m_GoldDropConfigs, drop.world, drop);
    });
}

const EnemyDataConfig* GameData::GetEnemyData(int id) const {
    return FindRecord(m_EnemyDataConfigs, id);
}

const EnemyAttackDataConfig* GameData::GetEnemyAttackData(int id) const {
    return FindRecord(m_EnemyAttackDataConfigs, id);
}

float GameData::GetEnemyBonusValueByLevel(int level) {
    constexpr float BY_LEVEL[] = {0, 8, 8, 8, 8, 10, 10, 10, 12, 12, 15, 15, 12, 12, 10, 10, 8, 8, 6, 6};
    constexpr float OTHER_LEVELS = 4;
    // Level 1 gives 0, level 11 gives 15 and level 20 gives 6; level 21 and above, like levels
    // below 1, give 4.
    return level >= 1 && level <= std::ssize(BY_LEVEL) ? BY_LEVEL[level - 1] : OTHER_LEVELS;
}

BigNumber GameData::GetEnemyBonusValueEachLevel(BigNumber base, int level) {
    const float percent = GetEnemyBonusValueByLevel(level);
    // Returns the increase alone, without the base: a base of 200 at level 2 gives 8 per cent, or
    // about 16.
    return percent == 0 ? BigNumber() : base * (percent / 100);
}

int GameData::GetGoldDropByEnemy(int goldClass, int world, int /*level*/) const {
    const GoldDrop& drop = RequireRecord(m_GoldDropConfigs, world, "gold row for world");
    return RequireRecord(drop.golds, goldClass, "gold class");
}

void GameData::SetupEndlessHP(EnemyDataConfig& config, EnemyType type) {
    // The cast to an unsigned type turns a negative value into a huge index, so one comparison
    // covers both ends. A type past the table keeps its own health but still gets the endless
    // increase below.
    if (const auto index = static_cast<size_t>(type); index < ENDLESS_BASE_HP.size()) {
        config.health = ENDLESS_BASE_HP[index];
    }
    config.increaseHealth = ENDLESS_BASE_INCREASE_PERCENT;
}

}  // namespace qv

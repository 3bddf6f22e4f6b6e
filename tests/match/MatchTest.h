#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "match/entities/Creature.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/Room.h"
#include "profile/match/MatchData.h"

namespace qv {

/// A fighter with no behaviour of its own, which remembers what was done to it.
class Dummy final : public Creature {
public:
    static constexpr int FULL_HP = 1000;

    void Init() override { m_HP = m_MaxHP = FULL_HP; }
    void OnUpdate() override;
    void BattleCry() override { RegisterInScene(); }
    void BattleCry(float) override { RegisterInScene(); }
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) override;
    void OnPushBack(Vec3 direct, float force) override { m_Push = direct * force; }
    void Dead() override;

    int Lost() const { return RoundToInt((m_MaxHP - m_HP).ToDouble()); }

    DamageType m_LastType = DamageType::NORMAL;
    Vec3 m_Push{0};
    int m_Deaths = 0;
};

/// The game in its campaign scene, with a match record but no hero and no room.
class MatchTest : public testing::Test {
protected:
    MatchTest();

    static Ref<Dummy> PutEnemy(Vec3 position = {}) { return Put("DummyEnemy", position); }
    static Ref<Dummy> PutHero(Vec3 position = {}) { return Put("DummyHero", position); }
    /// Makes the room in play from a map and the other keys of its template.
    Ref<Room> EnterRoom(const std::vector<std::string>& map, const std::string& keys = R"("extends": "NormalRoom")");
    std::vector<Ref<IngameObject>> LivingEnemies() const;
    void KillEnemies();

    Harness m_Game;
    Ref<IngameManager> m_Match;
    Ref<IngameEntityManager> m_Registry;
    std::shared_ptr<MatchData> m_Record;

private:
    static Ref<Dummy> Put(const char* name, Vec3 position);
};

}  // namespace qv

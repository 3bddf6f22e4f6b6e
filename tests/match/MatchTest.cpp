/*
 * Builds the ground the match tests stand on: a started game moved to its campaign scene, a fresh
 * record and a level. The record and the level are set on the manager directly, without StartGame,
 * so a test adds the fighters and the room it needs.
 */
#include "match/MatchTest.h"

#include "drive/Battles.h"
#include "match/levels/LevelConfig.h"
#include "support/EngineTest.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

AppOptions WithStandIns() {
    AppOptions options;
    options.engine.assetRoots = {Assets::ShareFolder() / "assets", FixturesFolder() / "stand-ins"};
    return options;
}

}  // namespace

REGISTER_COMPONENT(Dummy);

// Both steps are run by hand so that buffs tick on a dummy as well.
void Dummy::OnUpdate() {
    OnRunning();
    OnBuffRunning();
}

void Dummy::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) {
    m_LastType = damageType;
    Creature::OnDamaged(damage, damageType, source);
}

// Reports the kill for enemies alone, so a dummy hero's death does not count towards clearing the
// room.
void Dummy::Dead() {
    Creature::Dead();
    ++m_Deaths;
    if (m_IngameType == IngameType::ENEMY) IngameManager::Instance()->MarkKill(1);
}

MatchTest::MatchTest() : m_Game(WithStandIns()), m_Record(std::make_shared<MatchData>()) {
    m_Game.Start();
    WaitUntilSettled(m_Game);
    // The scene has to be in place before the managers below are fetched from it.
    GameManager::Instance()->ChangeScene("MainScene", nullptr);
    WaitUntilSettled(m_Game);
    m_Record->InitNewMatch(1, 1, 0, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    m_Match = IngameManager::Instance();
    m_Match->m_MatchData = m_Record;
    m_Match->m_LevelConfig = Template::Require(LevelConfig::CampaignName(1, 1)).Make<LevelConfig>();
    m_Registry = IngameEntityManager::Instance();
}

Ref<Dummy> MatchTest::Put(const char* name, Vec3 position) {
    const auto dummy = Template::Require(name).Instantiate(position, Euler(0, 0, 0))->GetComponent<Dummy>();
    dummy->BattleCry();
    return dummy;
}

Ref<Room> MatchTest::EnterRoom(const std::vector<std::string>& map, const std::string& keys) {
    // The keys come without outer braces, which are added here. The map is set afterwards, so it
    // wins over a "map" among them.
    Json description = Json::Parse("{" + keys + "}");
    description.Set("map", ToJson(map));
    m_Match->m_CurrentRoom = Template::FromJson("TestRoom", description).Make<Room>();
    m_Match->m_CurrentRoom->Init();
    return m_Match->m_CurrentRoom;
}

std::vector<Ref<IngameObject>> MatchTest::LivingEnemies() const {
    // Reaches 1,000 from the origin; an enemy placed farther out would be missed.
    return m_Registry->GetNearEnemiesInRange(Vec3(0), 1000);
}

void MatchTest::KillEnemies() {
    // The loop runs over a returned copy, so deaths may change the registry meanwhile.
    for (const auto& enemy : LivingEnemies()) enemy.As<Creature>()->Kill();
}

}  // namespace qv

#include <fmt/format.h>

#include <algorithm>

#include "combat/heroes/Character.h"
#include "core/Keys.h"
#include "core/camera/CameraFollower.h"
#include "core/events/EventManager.h"
#include "core/pools/PrefabManager.h"
#include "core/registries/SoundManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Callback.h"
#include "match/IngameManager.h"
#include "match/levels/LevelConfig.h"
#include "match/player/Player.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "match/rooms/RoomBuilder.h"
#include "meta/online/AnalysticManager.h"
#include "meta/online/FirebaseManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/hud/PanelIngame.h"
#include "ui/shell/hud/UI_Player.h"

namespace qv {
namespace {

constexpr int LAST_LEVEL_WITH_VARIANT = 9;
constexpr int ENDLESS_WORLDS = 4;
constexpr int ENDLESS_BOSS_WAVE = 6;
constexpr float ROOM_CHANGE_SECONDS = 0.5f;
constexpr Vec3 HERO_START_LIFT{0, 0.05f, 0};
constexpr Vec3 OUT_OF_SIGHT{300, 300, 300};
/// How many of the match's pooled objects are made in a frame of its opening, a pool at a time: about fifteen frames
/// for them all.
constexpr int POOLED_PER_FRAME = 40;

/// Puts a configuration into the scene in place of the holder's earlier one. The holder is empty if it is missing.
template <class Config>
void LoadConfig(Ref<Config>& holder, const std::string& name) {
    if (holder) holder->Self().Destroy();
    const Template found = Template::Find(name);
    if (!found) Log::Error("There is no level configuration \"{}\"", name);
    holder = found ? found.Make<Config>() : nullptr;
}

bool WantsShortLevels() {
    const auto remote = FirebaseManager::Instance();
    return remote && ToInt(remote->GetConfigValue(Keys::key_remote_level_length)) == 1;
}

bool HasRoom(const Template& level, int room) {
    const Ref<LevelConfig> config = level ? level.Read<LevelConfig>() : nullptr;
    return config && room < config->TotalRoom();
}

int EarnedOf(MatchData& match, ItemType type) {
    const ItemPackage* earned = match.GetItemPackage(type);
    return earned ? earned->GetAmount() : 0;
}

void LogMode(const MatchData& match) {
    Log::Info("Mode = {}, dif = {}", EnumName(match.gm), EnumName(match.edf));
}

}  // namespace

void IngameManager::StartGame(std::shared_ptr<MatchData> matchData) {
    Log::Info("Pass Level {}", matchData->lv);
    const auto profile = ProfileManager::MyProfile();
    profile->IncreaseTryTime(matchData->lv);
    if (profile->lv < matchData->lv) profile->IncreaseTryTimeOnFirstWin(matchData->lv);
    m_CurrentWorld = matchData->w;
    m_CurrentLevel = matchData->lv;
    m_CurrentStageID = matchData->st;
    BeginMatch(std::move(matchData));
    InitLevel(m_CurrentLevel, m_CurrentWorld);
    StartRoutine(OpenMatch(FirstRoomOfLevel(), [this] {
        OpenFirstRoomOfLevel();
        if (!PlaceHero()) return;
        LoadGearData();
        AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, 1);
        Log::Info("Campaign start dif = {}", EnumName(m_MatchData->df));
    }));
}

void IngameManager::StartEndlessGame(std::shared_ptr<MatchData> matchData) {
    LogMode(*matchData);
    m_EndlessWorld = matchData->w;
    m_CurrentLevel = matchData->lv;
    m_CurrentStageID = matchData->st;
    m_CurrentEndlessStateCount = matchData->ste;
    BeginMatch(std::move(matchData));
    LoadEndlessWorld();
    StartRoutine(OpenMatch(EndlessPrefab(0), [this] {
        OpenFirstEndlessRoom();
        if (!PlaceHero()) return;
        LoadGearData();
        AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, 1);
        AnalysticManager::Instance()->LogPlayEndless();
    }));
}

void IngameManager::StartTowerGame(std::shared_ptr<MatchData> matchData) {
    LogMode(*matchData);
    m_CurrentTowerFloor = matchData->lv;
    BeginMatch(std::move(matchData));
    InitTower();
    StartRoutine(OpenMatch(FirstRoomOfLevel(), [this] {
        OpenFirstRoomOfLevel();
        PlaceHero();
    }));
}

void IngameManager::StartBossMode(std::shared_ptr<MatchData> matchData) {
    SoundManager::Instance()->PlayBGM(BGMType::INGAME_BOSS);
    LogMode(*matchData);
    m_CurrentBoss = matchData->cb;
    BeginMatch(std::move(matchData));
    InitBossMode();
    StartRoutine(OpenMatch(m_CurBossConfig ? m_CurBossConfig->GetBossByID(m_MatchData->cb) : Template(), [this] {
        if (m_CurBossConfig) {
            GenerateBossRoom(m_MatchData->cb);
            ShowNewStageEndless();
        }
        if (PlaceHero()) AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, 1);
    }));
}

Routine IngameManager::OpenMatch(Template firstRoom, std::function<void()> open) {
    const Ref<PrefabManager> prefabs = PrefabManager::Instance();
    if (firstRoom) {
        const Ref<GameManager> shell = GameManager::Instance();
        shell->HoldLoading();
        IsOpening = true;
        // The music that the scene's arrival started waits for the match, as its clocks do: under the loading screen
        // the plain track would play, and be cut off as a first room of a boss's opened.
        SoundManager::Instance()->PauseBGM();
        m_RoomAhead = std::make_shared<RoomBuilder>(firstRoom, RoomBuilder::VERTICES_BEHIND_LOADING);
        // The room a part in each frame from the frame after the scene arrived, then the match's pools while its
        // walkable surface bakes, and the hero in a frame of his own. The frames that it takes are the same however
        // long the baking takes: the room is taken at the end, which waits for the surface if need be.
        bool isSound = true;
        while (isSound && !m_RoomAhead->IsLeftToItsThread()) {
            co_await NextFrame();
            isSound = Guarded("building the first room", this, [this] { m_RoomAhead->BuildSome(); });
        }
        for (size_t pool = 0; isSound && pool < PrefabManager::IngamePoolCount();) {
            co_await NextFrame();
            isSound = Guarded("making the match's pools", this, [&] {
                for (int made = 0; made < POOLED_PER_FRAME && pool < PrefabManager::IngamePoolCount();) {
                    made += prefabs->InitIngamePool(pool++);
                }
            });
        }
        if (isSound) co_await NextFrame();
        IsOpening = false;
        shell->LiftLoading();
        if (!isSound) {
            // Nothing half built is played: the match is given up as one without a room is, and what was made of it
            // goes with the scene.
            m_RoomAhead.reset();
            AbandonMatch(fmt::format("{} level {} could not be opened", EnumName(m_MatchData->gm), m_MatchData->lv));
            co_return;
        }
    }
    open();
    // After the opening, which may have set a track of its own, and unless it gave the match up and left.
    if (firstRoom && !GameManager::Instance()->IsChanging) SoundManager::Instance()->ResumeBGM();
}

void IngameManager::BeginMatch(std::shared_ptr<MatchData> matchData) {
    m_MatchData = std::move(matchData);
    ResetCountingFPS();
    IsEndGame = IsEndStage = m_HasResult = false;
    m_MatchData->SetMaxReviveTime(m_MaxReviveTime);
    m_PlayTime = static_cast<float>(m_MatchData->plt);
    ClearStageTime();
    ResetDrops();
}

bool IngameManager::PlaceHero() {
    if (!m_CurrentRoom) {
        AbandonMatch(NoRoom());
        return false;
    }
    const auto profile = ProfileManager::MyProfile();
    // Building a hero resets the record's level.
    const int ingameLevel = m_MatchData->inl;
    m_Player->InitCharacter(profile->sldc, m_CurrentRoom->GetSpawnPos() + HERO_START_LIFT);
    // The load holds the hero's own health above zero, but what he wears and has learned may take it all away.
    if (const BigNumber health = CurrentCharacter()->GetMaxHP(); health <= 0) {
        AbandonMatch(fmt::format("hero {} would have {} health", profile->sldc, health.ToString()));
        return false;
    }
    m_Player->SetCharacterIngameLevel(ingameLevel);
    m_Player->SetCharacterHPPer(m_MatchData->hp);
    m_Player->SetCharacterShieldPer(m_MatchData->shd);
    m_CharLevel = profile->GetCharacterProfile(profile->sldc)->lv;
    if (const auto courier = profile->GetEquipedCourierData()) m_Player->InitCourier(courier);

    m_CameraFollower->target = CurrentCharacter()->GetNode();
    // Spares the player a glide across the room from where the camera was left.
    m_CameraFollower->JumpToGoal();
    PlaceGates();
    if (const auto panel = Panel()) {
        panel->UpdateIngameLevel();
        panel->m_UIPlayer->Setup();
        // A resumed match has collected these already.
        panel->SetGold(EarnedOf(*m_MatchData, ItemType::GOLD));
        panel->SetFood(EarnedOf(*m_MatchData, ItemType::FOOD));
    }
    ShowRoomCounter();
    m_MatchData->SetIsNewMatch(false);
    return true;
}

void IngameManager::ShowRoomCounter() {
    const auto panel = Panel();
    if (!panel) return;
    switch (m_MatchData->gm) {
        case GameMode::CAMPAIGN: panel->SetCurrentRoom(GetCurrentRoomID(), GetTotalRoom()); break;
        case GameMode::TOWER: panel->SetEndlessRoom(m_CurrentTowerFloor); break;
        case GameMode::ENDLESS:
        case GameMode::BOSS: panel->SetEndlessRoom(m_CurrentEndlessStateCount); break;
    }
}

std::string IngameManager::NoRoom() const {
    return fmt::format("{} level {} has no room {}", EnumName(m_MatchData->gm), m_MatchData->lv, m_MatchData->st + 1);
}

void IngameManager::AbandonMatch(std::string_view reason) {
    const MatchData given = *m_MatchData;
    Log::Error("The match cannot be played: {}", reason);
    IsEndGame = m_HasResult = true;
    m_MatchData->SetDone(true);
    const auto profile = ProfileManager::MyProfile();
    profile->SaveDataToLocal(false);

    // A new player has no menu yet, and starts over, unless that is the very match that failed.
    const bool isFirstMatch = given.gm == GameMode::CAMPAIGN && given.w == 1 && given.lv == 1 && given.st == 0;
    const auto game = GameManager::Instance();
    if (profile->lv > 0 || isFirstMatch) return game->ChangeToMainMenu();
    profile->InitNewMatch(1, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    game->ChangeToBattle(GameMode::CAMPAIGN);
}

void IngameManager::PrepareLevel() {
    if (!m_StartGate) m_StartGate = m_StartGatePrefab.Instantiate(OUT_OF_SIGHT, Euler(0, 0, 0));
    if (!m_EndGate) m_EndGate = m_EndGatePrefab.Instantiate(OUT_OF_SIGHT, Euler(0, 0, 0));
    IsClearRoom = false;
}

void IngameManager::InitLevel(int level, int world) {
    const std::string name = LevelConfig::CampaignName(world, level);
    const std::string variant = name + "_1";
    const Template full = Template::Find(name);
    const Template shortened = level <= LAST_LEVEL_WITH_VARIANT ? Template::Find(variant) : Template();
    bool isVariant = shortened && WantsShortLevels();
    // The remote value may have changed since a resumed match began: it goes on in the shape that holds its room.
    const int room = m_CurrentStageID;
    if (!HasRoom(isVariant ? shortened : full, room) && HasRoom(isVariant ? full : shortened, room))
        isVariant = !isVariant;
    LoadLevel(isVariant ? variant : name);
}

void IngameManager::InitTower() {
    m_CurrentStageID = 0;
    LoadLevel(fmt::format("TowerConfig/Room{}", m_CurrentTowerFloor));
}

void IngameManager::LoadLevel(const std::string& configName) {
    PrepareLevel();
    LoadConfig(m_LevelConfig, configName);
}

Template IngameManager::FirstRoomOfLevel() const {
    return m_LevelConfig ? m_LevelConfig->GetNextRoomPrefab(m_CurrentStageID) : Template();
}

void IngameManager::OpenFirstRoomOfLevel() {
    if (!m_LevelConfig) return;
    GenerateNextRoom(m_CurrentStageID);
    ShowNewStage();
}

void IngameManager::InitEndless() {
    LoadEndlessWorld();
    GenerateNextEndlessRoom(0);
    PrefabManager::Instance()->InitIngamePrefab();
    ShowNewStageEndless();
}

void IngameManager::LoadEndlessWorld() {
    if (m_EndlessWorld < 1 || m_EndlessWorld > ENDLESS_WORLDS) m_EndlessWorld = 1;
    m_CurrentStageID = 0;
    PrepareLevel();
    if (m_WorldAhead && m_WorldAheadNumber == m_EndlessWorld) {
        // Loaded and shuffled at the last world's gate, for the room built during the wait there.
        if (m_CurEndlessConfig) m_CurEndlessConfig->Self().Destroy();
        m_CurEndlessConfig = std::exchange(m_WorldAhead, nullptr);
    } else {
        LoadConfig(m_CurEndlessConfig, fmt::format("Endless/World_{}", m_EndlessWorld));
        if (m_CurEndlessConfig) m_CurEndlessConfig->LoadWaveOfWorld(m_EndlessWorld);
    }
    if (m_WorldAhead) m_WorldAhead->Self().Destroy();
    m_WorldAhead = nullptr;
    LoadConfig(m_BossEndLessConfig, "Endless/WorldBoss");
    m_MatchData->w = m_EndlessWorld;
}

void IngameManager::OpenFirstEndlessRoom() {
    GenerateNextEndlessRoom(0);
    ShowNewStageEndless();
}

void IngameManager::InitBossMode() {
    m_CurrentStageID = 0;
    PrepareLevel();
    LoadConfig(m_CurBossConfig, "BossMode/Config");
    if (m_CurBossConfig) m_CurBossConfig->LoadBoss();
}

void IngameManager::GenerateNextRoom(int nextRoomID) {
    InstantiateRoom(m_LevelConfig->GetNextRoomPrefab(nextRoomID));
    if (m_CurrentRoom && m_CurrentRoom->m_RoomType == RoomType::BOSS_ROOM) {
        SoundManager::Instance()->PlayBGM(BGMType::INGAME_BOSS);
    }
}

Template IngameManager::EndlessPrefab(int wave) const {
    const Template prefab = m_CurEndlessConfig ? m_CurEndlessConfig->GetNextWavePrefab(wave) : Template();
    if (!prefab || wave > ENDLESS_BOSS_WAVE) return {};
    if (wave < ENDLESS_BOSS_WAVE) return prefab;
    return m_BossEndLessConfig ? m_BossEndLessConfig->GetBossByWorld(m_EndlessWorld) : Template();
}

bool IngameManager::StartsAnotherWorld(int wave) const {
    return !m_CurEndlessConfig || !m_CurEndlessConfig->GetNextWavePrefab(wave) || wave > ENDLESS_BOSS_WAVE;
}

Template IngameManager::EndlessRoomAhead(int wave) {
    if (!StartsAnotherWorld(wave)) return EndlessPrefab(wave);
    const int next = m_EndlessWorld % ENDLESS_WORLDS + 1;
    LoadConfig(m_WorldAhead, fmt::format("Endless/World_{}", next));
    if (!m_WorldAhead) return {};
    m_WorldAhead->LoadWaveOfWorld(next);
    m_WorldAheadNumber = next;
    return m_WorldAhead->GetNextWavePrefab(0);
}

void IngameManager::GenerateNextEndlessRoom(int wave) {
    if (StartsAnotherWorld(wave)) {
        if (wave == 0 && ++m_EmptyWorlds >= ENDLESS_WORLDS) return;
        ++m_EndlessWorld;
        return InitEndless();
    }
    m_EmptyWorlds = 0;
    InstantiateRoom(EndlessPrefab(wave));
    const bool isBoss = m_CurrentRoom && m_CurrentRoom->m_RoomType == RoomType::BOSS_ROOM;
    SoundManager::Instance()->PlayBGM(isBoss ? BGMType::INGAME_BOSS : BGMType::INGAME);
}

void IngameManager::GenerateBossRoom(int wave) {
    InstantiateRoom(m_CurBossConfig->GetBossByID(wave));
}

void IngameManager::InstantiateRoom(const Template& prefab) {
    if (!prefab) return;
    m_CurrentRoom = TakeRoomBuiltAhead(prefab);
    if (!m_CurrentRoom) m_CurrentRoom = prefab.Make<Room>();
    m_DefaultLight->SetActive(!m_CurrentRoom->m_BaseMap->IsUsingMapLight);
    const Template light = m_CurrentRoom->GetBakedLightPrefab();
    if (!m_BakedLight || m_BakedLight->Name() != light.Name()) {
        if (m_BakedLight) m_BakedLight->DestroyNow();
        m_BakedLight = light.Instantiate();
    }
    m_CurrentRoom->Init();
}

Routine IngameManager::BuildRoomAhead(Template prefab) {
    m_RoomAhead.reset();
    if (!prefab) co_return;
    m_RoomAhead = std::make_shared<RoomBuilder>(prefab);
    // A part in each frame from the one after the last room was left, until it is built or taken.
    const std::weak_ptr<RoomBuilder> builder = m_RoomAhead;
    do {
        co_await NextFrame();
        if (builder.expired()) co_return;
    } while (builder.lock()->BuildSome());
}

Ref<Room> IngameManager::TakeRoomBuiltAhead(const Template& prefab) {
    const std::shared_ptr<RoomBuilder> builder = std::exchange(m_RoomAhead, nullptr);
    if (!builder || builder->Prefab() != prefab) return nullptr;
    return builder->Take()->GetComponent<Room>();
}

void IngameManager::StartNewRoom() {
    if (!m_CurrentRoom) return;
    LeaveRoom();
    StartRoutine(BuildRoomAhead(m_LevelConfig->GetNextRoomPrefab(m_CurrentStageID)));
    StartRoutine(OnChangingRoom());
}

void IngameManager::StartNewEndlessRoom() {
    if (!m_CurrentRoom) return;
    ProfileManager::MyProfile()->SetEndlessHighScore(m_CurrentEndlessStateCount);
    LeaveRoom();
    StartRoutine(BuildRoomAhead(EndlessRoomAhead(m_CurrentStageID)));
    StartRoutine(OnChangingEndlessRoom());
}

void IngameManager::StartNewBossRoom() {
    if (!m_CurrentRoom) return;
    LeaveRoom();
    StartRoutine(BuildRoomAhead(m_CurBossConfig->GetBossByID(m_CurrentStageID)));
    StartRoutine(OnChangingBossRoom());
}

void IngameManager::LeaveRoom() {
    IsEndStage = IsClearRoom = false;
    ClearStageTime();
    EventManager::TriggerEvent(Event::TRANSITION_STAGE);
    PrefabManager::Instance()->DespawnBlood();
    m_CurrentRoom->HideGate();
    m_CurrentRoom->Self().Destroy();
    m_CurrentRoom = nullptr;
    ++m_CurrentStageID;
}

void IngameManager::AdvanceEndlessCounters() {
    ++m_CurrentEndlessStateCount;
    m_MatchData->st = m_CurrentStageID;
    m_MatchData->ste = m_CurrentEndlessStateCount;
}

Routine IngameManager::OnChangingRoom() {
    co_await Seconds(ROOM_CHANGE_SECONDS);
    m_MatchData->ConsumeDropGearCooldown();
    ClearIngameItem();
    GenerateNextRoom(m_CurrentStageID);
    if (!EnterRoom()) co_return;
    ShowNewStage();
    AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, GetCurrentRoomID());
}

Routine IngameManager::OnChangingEndlessRoom() {
    AdvanceEndlessCounters();
    Log::Info("m_CurrentEndlessStateCount = {}", m_CurrentEndlessStateCount);
    m_MatchData->ConsumeDropGearCooldown();
    co_await Seconds(ROOM_CHANGE_SECONDS);
    ClearIngameItem();
    GenerateNextEndlessRoom(m_CurrentStageID);
    if (!EnterRoom()) co_return;
    ShowNewStageEndless();
    AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, GetCurrentRoomID());
}

Routine IngameManager::OnChangingBossRoom() {
    AdvanceEndlessCounters();
    co_await Seconds(ROOM_CHANGE_SECONDS);
    ClearIngameItem();
    GenerateBossRoom(m_CurrentStageID);
    if (EnterRoom()) ShowNewStageEndless();
}

bool IngameManager::EnterRoom() {
    if (!m_CurrentRoom) {
        AbandonMatch(NoRoom());
        return false;
    }
    m_Player->SetCharacterPos(m_CurrentRoom->GetSpawnPos());
    // Spares the player a glide across the room from where the camera was left.
    m_CameraFollower->JumpToGoal();
    PlaceGates();
    ShowRoomCounter();
    return true;
}

void IngameManager::PlaceGates() {
    m_StartGate->SetPosition(m_CurrentRoom->GetSpawnPos());
    m_EndGate->SetPosition(m_CurrentRoom->m_EndPoint->Position());
}

}  // namespace qv

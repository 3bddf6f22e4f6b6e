/*
 * Carries a match from a cleared room to its result and keeps the tally of what the hero earned on
 * the way. ClearRoom records the room and opens the gate; PassRoom, once the gate is open, starts
 * the next room or declares a win. A death goes through PendingLose, which ends play without
 * fixing the result, so Revive can still take it back. WinLevel, WinTower and LoseLevel fix it
 * through GiveResult, after which m_HasResult turns later outcomes away. The tally lives in
 * m_MatchData, while rewards for winning go to the profile.
 */
#include <algorithm>

#include "combat/heroes/Character.h"
#include "core/camera/CameraFollower.h"
#include "core/registries/SoundManager.h"
#include "data/GameData.h"
#include "data/equipment/OwnedEquipment.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "match/IngameManager.h"
#include "match/player/Player.h"
#include "match/rooms/Room.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/hud/PanelIngame.h"
#include "ui/shell/results/PopupLoseLevel.h"
#include "ui/shell/results/PopupRevive.h"
#include "ui/shell/results/PopupWinLevel.h"

namespace qv {
namespace {

constexpr float DETECT_PAUSE_AT_GATE = 2;
/// The share of the level's enemies that a win has killed: a gate opens only once none is left alive.
constexpr int KILLED_PERCENT = 100;
/// These choose a reward's badge on the result screens.
constexpr int FIRST_PASS_BADGE = 100;
constexpr int PLAIN_BADGE = 200;
constexpr int FIRST_PASS_GOLD_FACTOR = 2;
constexpr int LEVELS_PER_BOSS = 5;
constexpr int BOSS_LEVEL_ENERGY = 20;

GameMode Mode() {
    return GameManager::Instance()->GetGameMode();
}

template <class Popup>
Ref<Popup> Screen(UIID id) {
    return GUIManager::Instance()->GetUICanvasByID<Popup>(id);
}

// Multiplies with FIRST_PASS_GOLD_FACTOR, so a first pass on CRAZY pays 2 * 3 = 6 times the
// table's gold, on HARD 4 times. A difficulty other than these two counts as 1.
int GoldFactorOf(LevelDifficulty difficulty) {
    return difficulty == LevelDifficulty::CRAZY ? 3 : difficulty == LevelDifficulty::HARD ? 2 : 1;
}

// Hands the item over at once and returns the package for the result screen to list, so call it
// once per reward: a second call grants again. The badge is set before the package is processed.
ItemPackage Grant(ItemType type, int amount, int badge) {
    ItemPackage package(type, amount);
    package.i4 = badge;
    ProfileManager::ProcessItemPack(package);
    return package;
}

/// Gold and food have counters of their own on the panel.
bool HasBanner(ItemType type) {
    return type != ItemType::GOLD && type != ItemType::FOOD;
}

}  // namespace

// Missions hear of the kill even when there is no current room. In ENDLESS the same kill counts
// towards both missions.
void IngameManager::MarkKill(int amount) {
    if (m_CurrentRoom) m_CurrentRoom->MarkKill(amount);
    const auto profile = ProfileManager::MyProfile();
    const std::string count = std::to_string(amount);
    profile->NotifyMission(MissionTargetID::KILLED_ENEMY, count);
    if (Mode() == GameMode::ENDLESS) profile->NotifyMission(MissionTargetID::ENDLESS_KILL_ENEMY, count);
}

void IngameManager::ClearRoom() {
    if (!m_CurrentRoom || m_HasResult) return;
    // Written before IsLastRoomCleared, which compares this value with the number of rooms.
    m_MatchData->st = GetCurrentRoomID();
    AnalysticManager::Instance()->LogEndStage(m_CurrentLevel, GetCurrentRoomID(), 1, ToInt(m_StageTime));
    // A campaign is marked done as soon as its last room is cleared, before the hero walks through
    // the gate.
    if (IsLastRoomCleared()) m_MatchData->SetDone(true);
    NextEndLessRoom();
}

bool IngameManager::IsLastRoomCleared() const {
    return Mode() == GameMode::CAMPAIGN && m_MatchData->st >= GetTotalRoom();
}

// Runs in the other modes too, since ClearRoom calls it without looking at the mode. IsClearRoom
// keeps a gate from being opened twice and is what PassRoom waits for.
void IngameManager::NextEndLessRoom() {
    if (!m_CurrentRoom || IsClearRoom || m_HasResult) return;
    IsEndStage = IsClearRoom = true;
    m_CurrentRoom->OpenGate();
    ShowClearStage();
}

// A hero who is down cannot pass: PendingLose sets IsEndGame, and only Revive clears it here.
void IngameManager::PassRoom() {
    if (!IsClearRoom || IsEndGame || m_HasResult) return;
    SoundManager::Instance()->PlayEffect(PlayEffectType::PASS_ROOM);
    CurrentCharacter()->PauseDetect(true, DETECT_PAUSE_AT_GATE);
    switch (Mode()) {
        // With 10 rooms, the gates of rooms 1 to 9 lead to another room and that of room 10 wins
        // the level. BOSS and TOWER below have no such count: their first gate wins.
        case GameMode::CAMPAIGN: return GetCurrentRoomID() == GetTotalRoom() ? WinLevel() : StartNewRoom();
        case GameMode::ENDLESS: return StartNewEndlessRoom();
        case GameMode::BOSS: return WinLevel();
        case GameMode::TOWER: return WinTower();
    }
}

// Returns true once per result; the caller must stop on false, or rewards would be paid and
// screens shown again. It tests m_HasResult and not IsEndGame, because PendingLose has already set
// IsEndGame when LoseLevel gets here.
bool IngameManager::GiveResult() {
    if (m_HasResult || !m_MatchData) return false;
    m_HasResult = IsEndGame = true;
    m_MatchData->SetDone(true);
    GUIManager::Instance()->ActiveJoyStick(false);
    return true;
}

void IngameManager::WinLevel() {
    if (!GiveResult()) return;
    SoundManager::Instance()->PlayBGM(BGMType::VICTORY);
    const auto profile = ProfileManager::MyProfile();
    IsFirstPass = profile->WinLevelByWorld(m_CurrentLevel);

    const auto popup = Screen<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
    if (Mode() == GameMode::ENDLESS) {
        popup->Setup(m_CurrentEndlessStateCount, ToInt(m_PlayTime), KILLED_PERCENT, m_MatchData->e, false);
    } else if (Mode() == GameMode::CAMPAIGN || Mode() == GameMode::BOSS) {
        popup->Setup(m_CurrentLevel, ToInt(m_PlayTime), KILLED_PERCENT, m_MatchData->e, IsFirstPass);
    }

    // Read before the increase, so that the comparison below can tell whether this win raised the
    // level's stars.
    const int starsBefore = profile->GetStarByLevel(m_CurrentLevel);
    profile->IncreaseStarByLevel(m_CurrentLevel, m_MatchData->df);
    // A replay that raises the stars is rewarded as a first pass. This has to be settled before
    // PayLevelReward, which reads IsFirstPass.
    if (profile->GetStarByLevel(m_CurrentLevel) > starsBefore) IsFirstPass = true;

    std::vector<ItemPackage> rewards = PayLevelReward();
    const auto analytics = AnalysticManager::Instance();
    analytics->LogWinLevel(m_CurrentLevel, profile->GetLevelTryTime(m_CurrentLevel));
    analytics->LogAverageFPS(GetAverageFPS10(), m_CurrentLevel);
    ShowVictory(std::move(rewards));

    if (IsFirstPass) profile->slv = profile->lv + 1;
    profile->NotifyMission(MissionTargetID::PASSED_LEVEL, "1");
    // Saved after the rewards, stars and mission progress have been applied, so that the save
    // includes them.
    profile->SaveDataToLocal(false);
    analytics->EndLevel(m_CurrentLevel, 1, profile->GetLevelTryTimeOnFirstWin(m_CurrentLevel), ToInt(m_PlayTime));
}

// Grants as it builds the list, so the returned packages are for display only. A repeat win pays
// the plain table gold and leaves before the flags, the energy and the level-up logs.
std::vector<ItemPackage> IngameManager::PayLevelReward() {
    const auto data = GameData::Instance();
    const BigNumber tableGold = data->GetPassedLevelGold(m_CurrentLevel);
    const auto whole = [](BigNumber gold) { return RoundToInt(gold.ToDouble()); };
    if (!IsFirstPass) return {Grant(ItemType::GOLD, whole(tableGold), PLAIN_BADGE)};

    Store& store = Engine::Get<Store>();
    if (m_CurrentLevel == data->GetWorldMaxLevel(ProfileManager::MyProfile()->GetSelectedWorld())) {
        store.SetInt("isFirstPassWorld", 1);
    }
    store.SetInt("isFirstPass", 1);
    // Rounded once, after the factors: a table value of 150 on HARD gives 150 * 2 * 2 = 600.
    const int gold = whole(tableGold * FIRST_PASS_GOLD_FACTOR * GoldFactorOf(m_MatchData->df));
    std::vector<ItemPackage> rewards{Grant(ItemType::GOLD, gold, FIRST_PASS_BADGE)};
    // Levels 5, 10, 15 and so on add energy to the gold, on a first pass only.
    if (m_CurrentLevel % LEVELS_PER_BOSS == 0) {
        rewards.push_back(Grant(ItemType::ENERGY, BOSS_LEVEL_ENERGY, FIRST_PASS_BADGE));
    }
    AnalysticManager::Instance()->LogLevelUp(m_CurrentLevel);
    AnalysticManager::Instance()->LogWinLevelForFunnel(m_CurrentLevel);
    return rewards;
}

// Tower floors have no first-pass bonus: the floor's table is granted as it stands, with the plain
// badge, on each win.
void IngameManager::WinTower() {
    if (!GiveResult()) return;
    Screen<PopupWinLevel>(UIID::POPUP_WIN_LEVEL)
        ->Setup(m_CurrentTowerFloor, ToInt(m_PlayTime), KILLED_PERCENT, m_MatchData->e, false);
    const auto profile = ProfileManager::MyProfile();
    profile->WinLevelTower(m_CurrentTowerFloor, m_MatchData->tdf);
    std::vector<ItemPackage> rewards;
    for (const ItemPackage& reward : GameData::Instance()->GetPassedTowerRewards(m_CurrentTowerFloor)) {
        rewards.push_back(Grant(reward.it, reward.GetAmount(), PLAIN_BADGE));
    }
    ShowVictory(std::move(rewards));
    profile->SaveDataToLocal(false);
}

// The match's earnings are only listed: each was paid when it was picked up.
void IngameManager::ShowVictory(std::vector<ItemPackage> rewards) {
    // Appended, so the rewards for winning stay at the head of the list.
    std::ranges::copy(GetInstageRewards(), std::back_inserter(rewards));
    const auto popup = Screen<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
    popup->SetupRewards(rewards);
    GUIManager::Instance()->ShowUIPopup(popup, true);
}

// Leaves m_HasResult unset on purpose: either Revive undoes this state or LoseLevel turns it into
// the result.
void IngameManager::PendingLose() {
    if (IsEndGame || m_HasResult) return;
    IsEndStage = IsEndGame = true;
    m_MatchData->SetDone(true);
    const auto analytics = AnalysticManager::Instance();
    // Until the demo tutorial is passed, the revive is offered even if the match data would refuse
    // it. Otherwise a refusal loses the level right away.
    if (m_MatchData->IsGoodToRevive() || !ProfileManager::MyProfile()->IsPassedDemoTutorial()) {
        const auto popup = Screen<PopupRevive>(UIID::POPUP_REVIVE);
        popup->Setup();
        GUIManager::Instance()->ShowUIPopup(popup, true);
        analytics->LogFirstDie(m_CurrentLevel, GetCurrentRoomID());
    } else {
        LoseLevel();
    }
    analytics->LogEndStage(m_CurrentLevel, m_CurrentStageID, 0, ToInt(m_StageTime));
}

void IngameManager::Revive() {
    if (!IsEndGame || m_HasResult) return;
    IsEndStage = IsEndGame = false;
    // The hero may have died after clearing the last campaign room; the match then stays done
    // instead of being reopened.
    m_MatchData->SetDone(IsLastRoomCleared());
    m_Player->Revive();
    m_MatchData->hp = m_MatchData->shd = MatchData::FULL_PERCENT;
    m_MatchData->ConsumeReviveTime(1);
    // Taken after the player's revival, so the camera follows whichever character is current by
    // then.
    m_CameraFollower->target = CurrentCharacter()->GetNode();
}

// Grants nothing; the screen lists what was earned during the match. Reached from PendingLose when
// no revive is offered.
void IngameManager::LoseLevel() {
    if (!GiveResult()) return;
    SoundManager::Instance()->PlayBGM(BGMType::DEFEAT);
    const auto popup = Screen<PopupLoseLevel>(UIID::POPUP_LOSE_LEVEL);
    popup->Setup();
    popup->SetupRewards(GetInstageRewards());
    GUIManager::Instance()->ShowUIPopup(popup, true);

    const auto profile = ProfileManager::MyProfile();
    const auto analytics = AnalysticManager::Instance();
    analytics->LogLoseLevel(m_CurrentLevel, GetCurrentRoomID());
    // ENDLESS logs its stage count along with the hero and weapon used, CAMPAIGN closes the level
    // with 0 where a win passes 1, and the other modes log only the loss above.
    if (Mode() == GameMode::ENDLESS) {
        const auto hero = profile->GetCharacterProfile(CurrentCharacter()->GetCharacterType());
        analytics->LogEndlessStage(m_CurrentEndlessStateCount, ToInt(m_PlayTime), hero->cid, hero->lv,
                                   hero->GetEquippedWeaponID(), hero->GetEquippedWeaponData()->lv);
    } else if (Mode() == GameMode::CAMPAIGN) {
        analytics->EndLevel(m_CurrentLevel, 0, profile->GetLevelTryTimeOnFirstWin(m_CurrentLevel), ToInt(m_PlayTime));
    }
    profile->SaveDataToLocal(false);
}

void IngameManager::SetMatchDone(bool isDone) {
    if (m_MatchData) m_MatchData->SetDone(isDone);
}

// Goes to the match and to the hero's profile at the same time, so losing the match does not take
// it back. Nothing is saved to disk here.
void IngameManager::AddInstageEXP(int amount) {
    m_MatchData->AddEXP(amount);
    ProfileManager::MyProfile()->AddExpToCharacter(static_cast<int>(CurrentCharacter()->GetCharacterType()), amount);
}

int IngameManager::GetInstageEXP() const {
    return m_MatchData->e;
}

void IngameManager::SetCharacterIngameLevel(int level) {
    m_MatchData->inl = level;
}

void IngameManager::SaveCharacterHPPercent(int per) {
    // A living hero is never stored at zero: a share that comes in as 0 is kept as 1, while a dead
    // one keeps its 0.
    m_MatchData->hp = IsPlayerDead() ? per : std::max(per, 1);
}

void IngameManager::SaveCharacterShieldPercent(int per) {
    m_MatchData->shd = per;
}

void IngameManager::AddGearData(int gearDataID) {
    m_MatchData->AddGear(gearDataID);
}

// Puts the recorded gears back on the current character, whereas AddGearData only records an id.
// The character receives them even when there is no panel to show them.
void IngameManager::LoadGearData() {
    std::vector<std::shared_ptr<GearData>> gears;
    for (const int id : m_MatchData->gs) {
        gears.push_back(GetGear(id));
        CurrentCharacter()->OnAddGear(*gears.back());
    }
    if (const auto panel = Panel()) panel->LoadGearDatas(gears);
}

void IngameManager::AddInstageEarningItem(const ItemPackage& ip) {
    ItemPackage earning(ip.it, ip.GetAmount());
    earning.i2 = ip.i2;
    earning.i3 = ip.i3;
    earning.i4 = ip.i4;
    earning.i5 = ip.i5;
    const auto panel = Panel();
    // Equipment is kept as a separate entry in its own list and skips the total below.
    if (ToEquipmentType(ip.it)) {
        m_MatchData->AddEquipItem(earning);
        if (panel) panel->ShowEquipmentItemRewards(ip);
        return;
    }
    const int total = m_MatchData->AddItem(earning).GetAmount();
    // The panel gets the amount held after the addition, not the amount just picked up: 3 held and
    // 2 more shows 5.
    if (panel && HasBanner(ip.it)) panel->ShowRewards(ip.it, 0, total);
}

// For plain items without extra fields. The amount is cut to an int, and the new total is returned
// even for gold and food, which show no banner.
BigNumber IngameManager::AddInstageEarningItem(ItemType itemType, BigNumber amount) {
    const int total = m_MatchData->AddItem(itemType, amount.ToInt()).GetAmount();
    if (const auto panel = HasBanner(itemType) ? Panel() : nullptr) panel->ShowRewards(itemType, 0, total);
    return total;
}

// Builds a new list, items first and equipment after, so ShowVictory and LoseLevel can use it
// without touching the match data.
std::vector<ItemPackage> IngameManager::GetInstageRewards() const {
    std::vector<ItemPackage> rewards = m_MatchData->GetItemPackages();
    std::ranges::copy(m_MatchData->eqs, std::back_inserter(rewards));
    return rewards;
}

}  // namespace qv

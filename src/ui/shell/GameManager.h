#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/BloodLifeType.h"
#include "core/kinds/Rarity.h"
#include "core/managers/SingleInstance.h"
#include "data/items/BoxType.h"
#include "data/items/RewardPackage.h"
#include "data/modes/GameMode.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Template.h"

namespace qv {

class Achievement;
class Buff;
class MatchData;

/// The application shell: changes scenes, starts battles, holds the player's switches and carries what screens
/// hand to each other.
class GameManager final : public Component, public SingleInstance<GameManager> {
public:
    static constexpr int MATCH_ENERGY = 10;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Ignored while a change is running. The action runs once, in the new scene, so its owner must outlive the old.
    void ChangeScene(const std::string& name, Action onArrival);
    /// For a caller that loads the scene itself: the action runs if that is the next scene to arrive.
    void OnArrivalIn(const std::string& name, Action onArrival);
    void ChangeToStartMenu();
    void ChangeToMainMenu();
    /// Changes to the mode's scene, and there calls EnterBattle. The profile holds the match to play.
    void ChangeToBattle(GameMode mode);
    /// Shows the in-match panel, then starts the mode's battle.
    void EnterBattle(GameMode mode);
    /// Shows the main menu's panel, and holds the loading popup over it until its pages are made.
    void EnterMainMenu();
    /// For an arrival that goes on building over the next frames: the loading popup stays, and the change is not over,
    /// until LiftLoading. A scene that arrives meanwhile ends the hold.
    void HoldLoading();
    void LiftLoading();
    static const char* SceneOf(GameMode mode);
    void Restart();

    void StartBattle();
    void StartEndlessBattle();
    void StartTowerBattle();
    void StartBossBattle();

    void SetGameMode(GameMode mode) { gameMode = mode; }
    GameMode GetGameMode() const { return gameMode; }
    void SetDifType(LevelDifficulty difficulty) { m_Diff = difficulty; }
    LevelDifficulty GetDifType() const { return m_Diff; }
    void SetEndlessDifType(EndlessDifficulty difficulty) { m_EndlessDiff = difficulty; }
    EndlessDifficulty GetEndlessDifType() const { return m_EndlessDiff; }
    void SetBloodType(BloodLifeType type) { m_BloodType = type; }
    BloodLifeType GetBloodType() const { return m_BloodType; }
    void SetCraftRarity(Rarity rarity) { m_CraftRarity = rarity; }
    Rarity GetCraftRarity() const { return m_CraftRarity; }
    void SetTutorialMode(bool isOn) { IsTutorialMode = isOn; }
    bool GetTutorialMode() const { return IsTutorialMode; }
    void SetTempResourceConsume(const BigNumber& amount) { m_TempResourceConsume = amount; }
    BigNumber GetTempResourceConume() const { return m_TempResourceConsume; }

    // The player's switches: 1 is on.
    static void SetSoundState(int state);
    static void SetMusicState(int state);
    static void SetVibrateState(int state);
    static int GetSoundState();
    static int GetMusicState();
    static int GetVibrateState();
    static void Vibrate();

    static void PauseGame();
    static void ResumeGame();
    /// A pause stops time; the entities' state machines run on through it.
    static bool IsPauseGame() { return false; }

    void AddCompletedAchievement(std::shared_ptr<Achievement> achievement);
    const std::vector<std::shared_ptr<Achievement>>& GetCompletedAchievement() const { return m_CompletedAchievements; }
    void RemoveAchievement(const std::shared_ptr<Achievement>& achievement);
    void CheckNotifyAchievement();

    /// A fresh buff of the same kind and strength; null for a kind that has no class.
    static std::shared_ptr<Buff> GetNewBuff(const Buff& buff);
    void UpdateRemoteConfigs();
    void ResetEndlessMode();

    // These only show rewards; the caller has granted them.
    void BlowRewardEffect(const ItemPackage& itemPgk, int amount, Vec3 startPos);
    void ShowRewardPackage(const RewardPackage& rewardPack, int VIP);
    void ShowIAPLoading();
    void OnOpenBoxVideoReward(BoxType type);

    std::string m_CurrentSceneName;
    bool IsChanging = false;
    bool IsTutorialMode = false;
    bool IsNeedShowMailNotify = false;
    LevelDifficulty m_TowerDiff = LevelDifficulty::NORMAL;

private:
    Routine RunSceneChange();
    /// Shows the main menu, and keeps the loading popup over it until its pages are made.
    Routine OpenMainMenu();
    /// While the menu is on its way, plans the popups that its dashboard may open on arriving.
    Routine PlanMenuArrival();
    Routine RunRewardFlyIn(ItemPackage itemPgk, int amount, Vec3 startPos);
    void OnLevelWasLoaded(int index);
    void OnActiveSceneChanged(const std::string& name);
    std::shared_ptr<MatchData> PayForMatch(GameMode mode);

    std::string m_NextScene;
    RoutineHandle m_SceneChange;
    bool m_IsLoadingHeld = false;
    Action m_ChangeSceneCallback;
    std::vector<std::shared_ptr<Achievement>> m_CompletedAchievements;
    BloodLifeType m_BloodType = BloodLifeType::NONE;
    LevelDifficulty m_Diff = LevelDifficulty::NORMAL;
    EndlessDifficulty m_EndlessDiff = EndlessDifficulty::NORMAL;
    GameMode gameMode = GameMode::CAMPAIGN;
    Rarity m_CraftRarity = Rarity::COMMON;
    BigNumber m_TempResourceConsume;
    Template m_WaitingOverlay;
    Template m_RewardPanel;
    Ref<Node> m_Overlay;
};

}  // namespace qv

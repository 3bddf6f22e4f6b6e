#pragma once

#include <string>

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/Rarity.h"
#include "core/managers/SingleInstance.h"
#include "data/items/BoxType.h"
#include "meta/adverts/WatchVideoRewardType.h"

namespace qv {

/// What the game reports to the analytics service: one operation for each event. Times are in seconds.
class AnalysticManager final : public Component, public SingleInstance<AnalysticManager> {
public:
    static Ref<AnalysticManager> Instance() { return InstanceOrCreate("Analystic Manager"); }

    void OnCreate() override;

    void LogEnhanceItem(int itemID, EquipmentType type, Rarity rarity, int rank);
    void LogCraftingItem(int itemID, EquipmentType type, Rarity rarity);
    void LogUnlockCharacter(CharacterType hero);
    void LogSelectCharacter(CharacterType hero, int level);
    void LogLearnSkillPoint(int level, int skillID);
    void LogUnlockPet(int courierID);
    void LogUpgradePet(int courierID);
    void LogEquipUnEquipPet(int courierID, bool equip);
    void LogSubscribe(const std::string& productID);

    /// A hook that sends nothing.
    void LogStartStage(int level, int stage) {}
    /// `result` is 1 for a cleared room or a won level, else 0.
    void LogEndStage(int level, int stage, int result, int time);
    void EndLevel(int level, int result, int totalLoseOnFirstWin, int time);
    void LogLevelUp(int level);
    void LogWinLevel(int level, int tries);
    /// A hook that sends nothing.
    void LogWinLevelForFunnel(int level) {}
    void LogLoseLevel(int level, int stage);
    void LogFirstDie(int level, int stage);
    void LogAverageFPS(double fps, int level);
    void LogPlayEndless();
    void LogEndlessStage(int rounds, int time, CharacterType hero, int heroLevel, int weaponID, int weaponLevel);

    void LogOutOfEnergy(int level);
    /// `type` is 1 after a video, 2 for gems.
    void LogBuyEnergy(int type);
    void LogOpenBox(BoxType type);
    void LogOpenX10Box(BoxType type);
    void LogTradingGoldPackage(const std::string& packageID);

    void LogAskWatchVideo(WatchVideoRewardType type);
    void LogWatchVideo(WatchVideoRewardType type);
    void LogShowInterstital();
    void LogWatchAdsPackage(const std::string& packageName, int adsIndex);
    void LogClaimAdsEpicBox();
};

}  // namespace qv

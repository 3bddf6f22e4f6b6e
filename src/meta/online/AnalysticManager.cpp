/*
 * Turns each game event into a name with a list of parameters and passes it through `Send` to the
 * Firebase manager. The helpers `Day`, `PassedLevel` and `Tries` read the profile at the moment of
 * the call, so a caller that changes the profile first reports the new values. Nothing is queued
 * here: an event sent before the service is ready is lost. The event names and parameter keys are
 * what reports are grouped by, so changing one splits its data from what was collected before.
 */
#include "meta/online/AnalysticManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "meta/online/FirebaseManager.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

// Without a Firebase manager the event is dropped silently, so callers need no check of their own.
void Send(const std::string& event, const AnalyticsParameters& parameters) {
    if (const auto service = FirebaseManager::Instance()) service->LogAnalyticsEvent(event, parameters);
}

// A new player's first hero is unlocked, and reported, while the profile is still being made.
AnalyticsParameter Day() {
    // With no profile yet the day is reported as 0. `PassedLevel` and `Tries` have no such
    // fallback, so the events that use them need a finished profile.
    const auto profile = ProfileManager::MyProfile();
    return {"day", profile ? profile->td : 0};
}

// The key can be changed because some events already use "level" for the level being played.
// Winning level 3 with a profile at 5 sends level 3 and passLevel 5.
AnalyticsParameter PassedLevel(const char* name = "level") {
    return {name, ProfileManager::MyProfile()->lv};
}

// Looks up the count for the given level, which need not be the profile's current one.
AnalyticsParameter Tries(int level) {
    return {"tryTime", ProfileManager::MyProfile()->GetLevelTryTime(level)};
}

}  // namespace

REGISTER_COMPONENT(AnalysticManager);

void AnalysticManager::OnCreate() {
    ClaimInstance();
}

void AnalysticManager::LogEnhanceItem(int itemID, EquipmentType type, Rarity rarity, int rank) {
    // Kinds travel as enumerator names, so reordering the enum leaves the reports alone, but
    // renaming an enumerator changes the reported value.
    Send("enhance_item", {{"itemID", itemID}, {"rank", rank}, {"type", EnumName(type)}, {"rarity", EnumName(rarity)}});
}

void AnalysticManager::LogCraftingItem(int itemID, EquipmentType type, Rarity rarity) {
    Send("craft", {{"itemID", itemID}, {"type", EnumName(type)}, {"rarity", EnumName(rarity)}, Day()});
}

void AnalysticManager::LogUnlockCharacter(CharacterType hero) {
    Send("unlock_character", {{"character", EnumName(hero)}, Day()});
}

void AnalysticManager::LogSelectCharacter(CharacterType hero, int level) {
    // Here the hero goes out as a number under "char", while `LogUnlockCharacter` sends its name
    // under "character". Reordering `CharacterType` would therefore change the meaning of these
    // values.
    Send("select_character", {{"level", level}, Day(), {"char", static_cast<int>(hero)}});
}

void AnalysticManager::LogLearnSkillPoint(int level, int skillID) {
    Send("learn_skill", {{"level", level}, Day(), {"skill", skillID}});
}

void AnalysticManager::LogUnlockPet(int courierID) {
    // The id is part of the event name, so courier 3 sends "pet_unlock_3" with no parameters, and
    // each courier counts as an event of its own.
    Send(fmt::format("pet_unlock_{}", courierID), {});
}

void AnalysticManager::LogSubscribe(const std::string& productID) {
    Send("subscribe", {{"product_id", productID}});
}

void AnalysticManager::LogUpgradePet(int courierID) {
    const std::vector<CourierData>& couriers = ProfileManager::MyProfile()->GetCourierData();
    // The level is read from the profile's own record, so the upgrade must be stored before this
    // call for the new level to be reported.
    const auto courier = std::ranges::find(couriers, courierID, &CourierData::id);
    // A courier that the profile does not hold has no level to report, so nothing is sent.
    if (courier == couriers.end()) return;
    Send("pet_upgrade", {{"pet_type", courierID}, {"level", courier->lv}, {"id", courier->id}});
}

void AnalysticManager::LogEquipUnEquipPet(int courierID, bool equip) {
    Send("pet_equip", {{"pet_type", courierID}, {"equip", equip ? "True" : "False"}});
}

void AnalysticManager::LogEndStage(int level, int stage, int result, int time) {
    Send("end_stage", {{"level", level}, {"stage", stage}, {"result", result}, {"time", time}, Day()});
    // Written even when the event itself was dropped, so the local log still shows the stage.
    Log::Info("End Stage {} level {} time {}", stage, level, time);
}

void AnalysticManager::EndLevel(int level, int result, int totalLoseOnFirstWin, int time) {
    Send("end_level",
         {{"level", level}, {"result", result}, {"totalLoseOnFirstWin", totalLoseOnFirstWin}, {"time", time}, Day()});
    Log::Info("Level {} time {}", level, time);
}

void AnalysticManager::LogLevelUp(int level) {
    Send("level_up", {{"level", level}, Day(), Tries(level)});
}

void AnalysticManager::LogWinLevel(int level, int tries) {
    // The try count comes from the caller here, whereas `LogLoseLevel` and `LogLevelUp` read it
    // from the profile.
    Send("win_level", {{"level", level}, PassedLevel("passLevel"), Day(), {"tryTime", tries}});
}

void AnalysticManager::LogLoseLevel(int level, int stage) {
    Send("lose_level", {{"level", level}, {"stage", stage}, PassedLevel("passLevel"), Day(), Tries(level)});
}

void AnalysticManager::LogFirstDie(int level, int stage) {
    Send("die_1st", {{"level", level}, {"stage", stage}, Day()});
}

void AnalysticManager::LogAverageFPS(double fps, int level) {
    const std::string system = Device::OperatingSystem();
    Send("fps_average", {{"level", level}, {"fps", fps}, Day(), {"os", system}});
    Log::Info("Average FPS {} os {}", fps, system);
}

void AnalysticManager::LogPlayEndless() {
    Send("play_endless", {PassedLevel(), Day()});
}

void AnalysticManager::LogEndlessStage(int rounds, int time, CharacterType hero, int heroLevel, int weaponID,
                                       int weaponLevel) {
    // An endless run has no level of its own, so "level" carries the profile's level and "stage"
    // the number of rounds.
    Send("end_endless", {PassedLevel(),
                         {"stage", rounds},
                         {"time", time},
                         Day(),
                         {"character", EnumName(hero)},
                         {"characterLevel", heroLevel},
                         {"weaponID", weaponID},
                         {"weaponLevel", weaponLevel}});
}

void AnalysticManager::LogOutOfEnergy(int level) {
    Send("out_of_energy", {{"level", level}, Day()});
}

void AnalysticManager::LogBuyEnergy(int type) {
    Send("buy_energy", {{"type", type}, Day()});
}

void AnalysticManager::LogOpenBox(BoxType type) {
    Send("open_box", {PassedLevel(), Day(), {"box_type", EnumName(type)}});
}

void AnalysticManager::LogOpenX10Box(BoxType type) {
    // A tenfold opening has its own event, and this method adds nothing to the "open_box" count.
    Send("open_box_x10", {PassedLevel(), Day(), {"box_type", EnumName(type)}});
}

void AnalysticManager::LogTradingGoldPackage(const std::string& packageID) {
    Send("trading_gold", {{"packageID", packageID}, PassedLevel(), Day()});
}

void AnalysticManager::LogAskWatchVideo(WatchVideoRewardType type) {
    Send("ask_watch_video", {{"type", EnumName(type)}, Day()});
}

void AnalysticManager::LogWatchVideo(WatchVideoRewardType type) {
    Send("watch_video", {{"type", EnumName(type)}, Day()});
}

void AnalysticManager::LogShowInterstital() {
    Send("show_interstital", {PassedLevel(), Day()});
}

void AnalysticManager::LogWatchAdsPackage(const std::string& packageName, int adsIndex) {
    // The position of the advert in its package is sent under the key "adsID".
    Send("watch_ads_package", {{"packageName", packageName}, {"adsID", adsIndex}, PassedLevel(), Day()});
}

void AnalysticManager::LogClaimAdsEpicBox() {
    Send("ads_quest_epicbox", {PassedLevel(), Day()});
}

}  // namespace qv

/*
 * Turns saved quests into objects of their own kind, counts notices towards their targets and lets
 * a finished one be claimed. A notice runs from onNotify to OnCollect, which adds to the count,
 * asks the profile to save and announces the change. A loaded quest must pass through ReloadQuest
 * first, since a plain DailyQuest lacks its kind's overrides.
 */
#include "profile/quests/DailyQuest.h"

#include "core/events/EventManager.h"
#include "engine/scene/Fields.h"
#include "profile/ProfileManager.h"
#include "profile/quests/DailyQuestKinds.h"

namespace qv {
namespace {

constexpr int FIRST_SCALED_LEVEL = 10;
constexpr int LEVELS_PER_STEP = 5;

/// A copy of the quest in the first of these kinds that has its id.
template <class Kind, class... OtherKinds>
std::shared_ptr<DailyQuest> Retype(const std::shared_ptr<DailyQuest>& saved) {
    if (saved->id == Kind::ID) {
        // Assigning through the base copies the DailyQuest part, rank and bonus included, while
        // the object stays a Kind. It is a new object, so progress made on it does not reach the
        // saved one.
        std::shared_ptr<DailyQuest> typed = std::make_shared<Kind>();
        *typed = *saved;
        return typed;
    }
    if constexpr (sizeof...(OtherKinds) > 0) return Retype<OtherKinds...>(saved);
    return saved;
}

}  // namespace

std::shared_ptr<DailyQuest> DailyQuest::ReloadQuest(const std::shared_ptr<DailyQuest>& dq) {
    return Retype<Quest_DestroyEnemy, Quest_DestroyBoss, Quest_UpgradeWeapon, Quest_UpgradeHelmet, Quest_UpgradeArmor,
                  Quest_UpgradeWing, Quest_WatchVideo, Quest_CraftWeapon, Quest_CraftHelmet, Quest_CraftArmor,
                  Quest_CraftWing, Quest_OpenNormalBox, Quest_EnhanceWeapon, Quest_EnhanceHelmet, Quest_EnhanceArmor,
                  Quest_EnhanceWing, Quest_OpenEpicBox, Quest_PassLevel, Quest_EndLess>(dq);
}

void DailyQuest::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("iud", iud);
    fields("r", r);
}

void DailyQuest::onNotify(MissionTargetID targetID, const std::string& info) {
    if (IsWaitingFor(targetID)) OnCollect(CountOfNotice(info));
}

// The saved list holds this very object, so saving needs no copy back into it.
void DailyQuest::OnCollect(int num) {
    if (IsCompleted()) return;
    Quest::OnCollect(num);
    // Within the cooldown this writes nothing, so the new count may wait for a later save.
    ProfileManager::MyProfile()->SaveDataToLocal(true);
    EventManager::TriggerEvent(Event::UPDATE_QUEST);
}

void DailyQuest::OnClaim() {
    if (!IsReadyToClaim()) return;
    Quest::OnClaim();
    ProfileManager::MyProfile()->SaveDataToLocal(true);
}

int DailyQuest::GetStatus() const {
    if (!IsCompleted()) return 0;
    return IsClaimed() ? 2 : 1;
}

int DailyQuest::ScaleTarget(int level, int base, int step) const {
    // With base 100 and step 100, level 23 gives 13 / 5 = 2 steps, so 300, or 450 for HARD and 600
    // for CRAZY; below level 15 the base stands.
    const int target = base + step * (std::max(0, level - FIRST_SCALED_LEVEL) / LEVELS_PER_STEP);
    if (r == HARD) return target * 3 / 2;
    return r == CRAZY ? target * 2 : target;
}

}  // namespace qv

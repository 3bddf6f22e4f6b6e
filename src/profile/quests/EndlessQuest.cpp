/*
 * Restores saved endless quests as objects of their kind and counts the notices they wait for.
 */
#include "profile/quests/EndlessQuest.h"

namespace qv {

// The fields are copied through the base class, so progress, claim state and reward survive the
// change of type. The default case hands back the same object, not a copy.
std::shared_ptr<EndlessQuest> EndlessQuest::ReloadQuest(const std::shared_ptr<EndlessQuest>& eq) {
    std::shared_ptr<EndlessQuest> typed;
    switch (eq->tid) {
        case MissionTargetID::ENDLESS_KILL_ENEMY: typed = std::make_shared<EndlessKillEnemyQuest>(); break;
        case MissionTargetID::ENDLESS_PLAY_TIME: typed = std::make_shared<EndlessPlayTimeQuest>(); break;
        default: return eq;
    }
    *typed = *eq;
    return typed;
}

void EndlessQuest::onNotify(MissionTargetID targetID, const std::string& info) {
    if (IsWaitingFor(targetID)) OnCollect(CountOfNotice(info));
}

ItemPackage EndlessQuest::GetReward() const {
    return rw ? ItemPackage(rw->it, rw->GetAmount()) : ItemPackage();
}

}  // namespace qv

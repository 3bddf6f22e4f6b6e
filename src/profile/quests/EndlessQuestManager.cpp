/*
 * Keeps the endless quests of a profile, taking them from its save or making the fixed set when
 * the save has none. Both ways end in Publish, which registers the quests for notices and hands
 * the list to the profile.
 */
#include "profile/quests/EndlessQuestManager.h"

#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

template <class Kind>
std::shared_ptr<EndlessQuest> MakeQuest(int subID, int target, int gadium) {
    const auto quest = std::make_shared<Kind>(target);
    // The constructor sets only what the kind and target decide, so the number and reward are
    // added here.
    quest->sid = subID;
    quest->AcceptReward({ItemType::GADIUM, gadium});
    return quest;
}

}  // namespace

EndlessQuestManager* EndlessQuestManager::Instance() {
    return ProfileManager::MyProfile()->GetEndlessQuestManager();
}

void EndlessQuestManager::Load() {
    m_EndlessQuests = m_Profile.GetSaveEndlessQuests();
    if (m_EndlessQuests.empty()) {
        CreateNewEndlessQuests();
    } else {
        LoadEndlessQuest();
    }
}

void EndlessQuestManager::CreateNewEndlessQuests() {
    m_EndlessQuests = {
        MakeQuest<EndlessPlayTimeQuest>(1, 1, 500),      MakeQuest<EndlessPlayTimeQuest>(2, 10, 1000),
        MakeQuest<EndlessPlayTimeQuest>(3, 50, 2500),    MakeQuest<EndlessPlayTimeQuest>(4, 100, 5000),
        MakeQuest<EndlessKillEnemyQuest>(5, 100, 500),   MakeQuest<EndlessKillEnemyQuest>(6, 2000, 1000),
        MakeQuest<EndlessKillEnemyQuest>(7, 6000, 2000), MakeQuest<EndlessKillEnemyQuest>(8, 15000, 3500),
    };
    Publish();
}

void EndlessQuestManager::LoadEndlessQuest() {
    int position = 0;
    // The loop variable is a reference, so each restored object replaces the saved one in the
    // list. Publish has to come after the loop, or the replaced objects would be the ones
    // observing.
    for (auto& quest : m_EndlessQuests) {
        quest->sid = position++;
        quest = EndlessQuest::ReloadQuest(quest);
    }
    Publish();
}

void EndlessQuestManager::Publish() {
    // Clearing first keeps quests of an earlier list from being notified further.
    clearObserver();
    for (const auto& quest : m_EndlessQuests) addObserver(quest);
    m_Profile.AcceptEndlessQuest(m_EndlessQuests);
}

void EndlessQuestManager::SaveEndlessQuests() {
    auto& saved = m_Profile.GetSaveEndlessQuests();
    // Stops at the end of the shorter list, so saving never lengthens the saved one.
    std::copy_n(m_EndlessQuests.begin(), std::min(saved.size(), m_EndlessQuests.size()), saved.begin());
    m_Profile.SaveDataToLocal(true);
}

void EndlessQuestManager::ClaimEndlessQuest(int subID) {
    const auto quest = FindFirst(m_EndlessQuests, [subID](const EndlessQuest& each) { return each.sid == subID; });
    if (quest) quest->OnClaim();
}

}  // namespace qv

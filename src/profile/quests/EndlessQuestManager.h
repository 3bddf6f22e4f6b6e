#pragma once

#include <memory>
#include <vector>

#include "core/events/Subject.h"
#include "profile/quests/EndlessQuest.h"

namespace qv {

class PlayerProfile;

/// Keeps the fixed set of quests of the endless season for its profile.
class EndlessQuestManager final : public Subject {
public:
    explicit EndlessQuestManager(PlayerProfile& profile) : m_Profile(profile) {}

    /// That of the profile in use.
    static EndlessQuestManager* Instance();

    void Load();
    void CreateNewEndlessQuests();
    void LoadEndlessQuest();
    void Reset() { CreateNewEndlessQuests(); }
    void SaveEndlessQuests();

    const std::vector<std::shared_ptr<EndlessQuest>>& GetEndlessQuests() const { return m_EndlessQuests; }
    void ClaimEndlessQuest(int subID);

private:
    void Publish();

    PlayerProfile& m_Profile;
    std::vector<std::shared_ptr<EndlessQuest>> m_EndlessQuests;
};

}  // namespace qv

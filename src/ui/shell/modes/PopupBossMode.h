#pragma once

#include <vector>

#include "ui/shell/modes/PopupEndlessTrack.h"

namespace qv {

/// The entrance to boss mode: step through the bosses, pick the hero and play. It also carries the endless season's
/// milestone track, shared with the endless screen.
class PopupBossMode final : public PopupEndlessTrack {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;

    /// Shows the picture of the chosen boss and its caption.
    void SetupBoss();
    void NxtBoss();
    void PreBoss();
    void OnPlay() override;

    int CurrentBoss() const { return currentBoss; }

protected:
    void Activate() override;
    std::string SeasonTime() const override;
    bool IsPreviousAlwaysShownOnHeroic() const override { return true; }

private:
    void MoveBoss(int step);
    int LastBoss() const { return std::max(static_cast<int>(m_BossList.size()) - 1, 0); }

    std::vector<Ref<Node>> m_BossList;
    Ref<Button> m_PreBoss, m_NextBoss;
    int currentBoss = 0;
    Ref<Label> m_BossName;
};

}  // namespace qv

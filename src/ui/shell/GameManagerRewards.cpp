#include "meta/rewards/PanelReward.h"
#include "ui/shell/GameManager.h"

namespace qv {

void GameManager::ShowRewardPackage(const RewardPackage& rewardPack, int VIP) {
    if (m_Overlay) std::exchange(m_Overlay, nullptr)->Destroy();
    const Ref<Node> canvas = Node::FindByName("MainCanvas");
    if (rewardPack.m_ItemPackages.empty() || !canvas || !m_RewardPanel) return;
    m_Overlay = m_RewardPanel.Instantiate(canvas);
    const Ref<PanelReward> panel = m_Overlay->GetComponent<PanelReward>();
    panel->SetTitle(rewardPack.m_Name);
    panel->StartShow(rewardPack.m_ItemPackages, true, VIP);
}

void GameManager::ShowIAPLoading() {
    const Ref<Node> canvas = Node::FindByName("MainCanvas");
    if (!m_Overlay && canvas && m_WaitingOverlay) m_Overlay = m_WaitingOverlay.Instantiate(canvas);
}

}  // namespace qv

#pragma once

#include "core/BigNumber.h"
#include "core/managers/SingleInstance.h"
#include "core/records/HealthBarInfor.h"
#include "engine/scene/Node.h"

namespace qv {

class Boss;
class Image;
class IngameObject;
class Label;

/// Shows the health of the hero's target at the top of the screen: on one bar for a boss, on another for the rest.
class InGameHealthBarManager final : public Component, public SingleInstance<InGameHealthBarManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { TakeOverInstance(Lifetime::SCENE); }
    void OnUpdate() override;

    /// The whole and the remaining health of a boss whose bodies share it. That boss keeps them.
    BigNumber m_MaxBossHpCache;
    BigNumber m_CurrentBossHpCache;

private:
    Ref<IngameObject> m_InGameObject;
    HealthBarInfor m_InGameObjectHealthBarInfor;
    Ref<Boss> m_Boss;
    /// How long the hero has not had a boss in his sights.
    float m_BossUnseenTime = 0;
    BossHealthBarInfor m_InGameObjectBossHealthBarInfor;
    Ref<Node> m_BossHealthBarPanel;
    Ref<Node> m_BossImageBar;
    Ref<Label> m_BossTextState;
    Ref<Node> m_IGOHealthBarPanel;
    Ref<Image> m_IGOImageBar;
};

}  // namespace qv

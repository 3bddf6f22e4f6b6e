#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace qv {

class Achievement;
class Label;
class Quest;
class UIItemReward;

/// The notice that announces a completed achievement. When it goes, the next one may come.
class UIIngameNotification final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void SetupAchievement(std::shared_ptr<Achievement> achievement);
    /// Quests are not announced.
    void Setup(const Quest& quest) {}

private:
    void SettleAtTheFoot();

    Ref<Label> m_Title;
    Ref<Label> m_Detail;
    Ref<UIItemReward> m_Item;
    std::shared_ptr<Achievement> achive;
};

}  // namespace qv

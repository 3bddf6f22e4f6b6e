#pragma once

#include <memory>
#include <vector>

#include "core/pools/MiniPool.h"
#include "engine/scene/Template.h"

namespace qv {

class Achievement;
class Button;
class Image;
class Label;
class UIProgressBar;

/// One achievement: its reward at the current level, its progress and the button that claims it.
class UIAchievement final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(std::shared_ptr<Achievement> achievement);
    void CheckAchievementComplete();
    void OnClaim();
    /// The open look: the claim button shown and not interactable, the progress shown, no done mark.
    void Reset();

    const std::shared_ptr<Achievement>& GetAchievement() const { return m_Achievement; }

private:
    Ref<Node> ProgressGroup() const;

    Ref<Image> m_ImgItemReward;
    Ref<Label> m_TxtItemReward, m_TxtAchievementDescription;
    Ref<Button> m_BtnClaim;
    Ref<Node> m_ObjFinishChecker;
    std::shared_ptr<Achievement> m_Achievement;
    Ref<UIProgressBar> m_UIProgressValue;
};

/// The achievements, those ready to claim first and those finished for good last.
class UIAchievementTab final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup();

    const MiniPool<UIAchievement>& Rows() const { return m_UIAchievementPool; }

private:
    std::vector<std::shared_ptr<Achievement>> m_AchievementList;
    Template m_UIAchievementPrefab;
    Ref<Node> m_UIAchievementParent;
    MiniPool<UIAchievement> m_UIAchievementPool;
};

}  // namespace qv

#pragma once

#include <memory>
#include <vector>

#include "core/pools/MiniPool.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class EndlessQuest;
class Image;
class Label;
class UIProgressBar;

/// One endless quest: its reward, its task and progress, and its claim.
class UIEndlessQuest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Setup(std::shared_ptr<EndlessQuest> quest);
    void CheckQuestComplete();
    void OnClaim();
    void Reset();

private:
    Ref<Node> ProgressBlock() const;

    Ref<Image> m_ImageItemReward;
    Ref<Label> m_TextItemReward, m_TextDescription;
    Ref<Button> m_ButtonClaim;
    Ref<Node> m_ObjFinishChecker;
    std::shared_ptr<EndlessQuest> m_Quest;
    Ref<UIProgressBar> m_UIProgressValue;
};

/// The quests of the endless season, with the time the season has left.
class PopupEndlessQuest final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Setup(const std::vector<std::shared_ptr<EndlessQuest>>& quests);

private:
    Ref<Label> m_TextRemainingTime;
    Template m_UIEndlessQuestPrefab;
    Ref<Node> m_QuestParent;
    MiniPool<UIEndlessQuest> m_UIEndlessQuests;
};

}  // namespace qv

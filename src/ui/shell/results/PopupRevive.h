#pragma once

#include <vector>

#include "ui/shell/UICanvas.h"

namespace qv {

class Animator;
class Image;
class Label;

/// Offers a fallen hero a revive for a few seconds. In a player's first match it is free, and waits.
class PopupRevive final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Setup();
    void UpdateReviveGemStatus();
    /// At 0 the match is lost.
    void SetTimeCircle(float time);
    void OnGemRevive();
    void OnWatchRevive();
    void OnWatchReviveSuccess() { Revive(); }
    void OnFreeRevive() { Revive(); }
    void Revive();
    void OnSkip();

private:
    void ShowRooms(int room, int totalRooms);

    Routine RevealSkip();
    Routine ResumeAfterVideo();

    Ref<Button> m_ButtonGemRevive, m_ButtonWatchRevive, m_ButtonSkip, m_ButtonFreeRevive;
    Ref<Label> m_TextReviveTime, m_TextReviveDescription, m_TextPrice;
    Ref<Node> m_PanelConsumeButton;
    std::vector<Ref<Animator>> m_UIStagePointAnimators;
    Ref<Image> m_ImageTimeCircle;
    float m_ReviveTime = 0;
    float m_MaxReviveTime = 5;
    int m_RevivePrice = 50;
    bool IsPauseTime = false;
    bool IsUnlimitedTime = false;
};

}  // namespace qv

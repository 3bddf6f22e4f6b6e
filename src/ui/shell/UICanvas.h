#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "ui/shell/UIID.h"

namespace qv {

class Button;
class CanvasGroup;
class RectTransform;

/// The base of every panel and popup. A screen starts hidden and registered; one with a create hook of its own
/// calls `Init(false)` there, and one with a start hook of its own binds its close button itself.
class UICanvas : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override { Init(false); }
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Init(bool isActive);
    UIID ID() const { return m_ID; }
    bool IsInit() const { return m_IsInit; }
    bool isAutomaticClose() const { return IsAutomaticClose; }
    Ref<RectTransform> GetRect() const { return m_RectTransform; }
    const Action& CloseCallback() const { return m_CloseCallback; }
    void SetCloseCallback(Action callback) { m_CloseCallback = std::move(callback); }

    void ShowPanel();
    void Hide();
    void ShowPopup();
    void ShowPopupToSwitch() { ShowPopup(); }
    void HidePopup() { Dis(); }
    void FadeIn();
    /// Until it is shown again, the screen swallows every tap.
    void FadeOut();
    /// True from the start of the closing animation until the screen is shown again.
    bool IsFadingOut() const;

    virtual void Dis() { FadeOut(); }
    virtual void OnStartOpen();
    virtual void OnOpened() {}
    virtual void OnBack() { OnClose(); }
    virtual void OnClose();
    virtual void OnClose2();
    virtual void OnClosing() {}
    virtual void OnClosed() { Hide(); }

    void SetPosition(Vec3 position);
    void SetLocalPosition(Vec3 position);
    void SetRect(float left, float top, float right, float bottom);
    void MoveRightToCenter();
    void MoveLeftToCenter();
    void MoveCenterToLeft();
    void MoveCenterToRight();
    void MoveToTarget(Vec3 start, Vec3 end, float seconds, Action onArrival);
    void MoveContentTopToMid();

    UIID m_ID = UIID::PANEL_INGAME;
    bool IsAvoidBackKey = false;
    /// Closing this popup shows the one below it again.
    bool IsOpenPrevious = true;
    /// Hiding this popup also takes it off the stack.
    bool IsAutoRemove = false;
    bool IsClosing = false;

protected:
    Action m_CloseCallback;
    Ref<RectTransform> m_RectTransform;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Button> m_ButtonClose;
    Ref<RectTransform> m_Content;

private:
    void EndFade();
    Routine RegisterLate();
    Routine Slide(float from, float to, Action onArrival);
    Routine Glide(Ref<Node> node, Vec3 start, Vec3 end, float seconds, Action onArrival);

    bool IsAutomaticClose = false;
    float m_OffsetY = 0;
    bool m_IsInit = false;
    Ref<Node> m_TapShield;
};

}  // namespace qv

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/kinds/SoundKinds.h"
#include "core/managers/SingleInstance.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class PanelIngame;
class PopupLoading;
struct SceneLoad;

enum class PopupMessageType { OK = 0, YES_NO = 1 };

/// Finds and makes screens, keeps the popup stack, routes the back key and offers the shared dialogs.
/// Showing or hiding an empty screen does nothing.
class GUIManager final : public Component, public SingleInstance<GUIManager> {
public:
    using GUIMap = std::map<UIID, Ref<UICanvas>>;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // The registry.
    void RegisterUI(Ref<UICanvas> screen);
    bool RemoveUICanvas(Ref<UICanvas> screen);
    /// Made from its template, hidden, when the scene has none yet; empty when there is no template either.
    Ref<UICanvas> GetUICanvasByID(UIID id);
    template <class Screen>
    Ref<Screen> GetUICanvasByID(UIID id) {
        return GetUICanvasByID(id).As<Screen>();
    }
    static Template GetPrefab(UIID id);
    static Template GetPopupPrefabByName(const std::string& name);
    static std::string GetUIName(UIID) { return ""; }
    static Ref<Node> FindObject(Ref<Node> parent, const std::string& name);
    void FindMainCanvas();
    Ref<Node> GetMainCanvas();
    Vec3 GetCenterPosition() const { return m_CenterPos; }
    Ref<PopupLoading> GetPopupLoading();
    Ref<PanelIngame> GetPanelIngame();
    /// Such a screen keeps its top edge free.
    static bool IsTallScreen();

    // Panels.
    void ShowUIPanel(Ref<UICanvas> panel, Vec3 position = {}, bool isLocalPositon = true);
    void ShowUIPanel(UIID id, Vec3 position = {}) { ShowUIPanel(GetUICanvasByID(id), position); }
    void HideUIPanel(Ref<UICanvas> panel);
    void HideUIPanel(UIID id) { HideUIPanel(GetUICanvasByID(id)); }
    void ClearAllOpenedPanelList() { m_CurrentOpenPanel.clear(); }
    /// In the order they were shown.
    const std::vector<Ref<UICanvas>>& CurrentOpenedPanels() const { return m_CurrentOpenPanel; }

    // Popups. Only the form with a screen and a flag fires "HasAPopupOpen".
    void ShowUIPopup(Ref<UICanvas> popup, Vec3 position, bool isClosePreviousPopup);
    void ShowUIPopup(Ref<UICanvas> popup, bool isClosePrevious);
    void ShowUIPopup2(Ref<UICanvas> popup, bool isClosePrevious) { ShowUIPopup(popup, m_CenterPos, isClosePrevious); }
    void ShowUIPopup(UIID id, bool isClosePrevious) { ShowUIPopup2(GetUICanvasByID(id), isClosePrevious); }
    void ShowUIPopup(UIID id, Vec3 position) { ShowUIPopup(GetUICanvasByID(id), position, true); }
    void HideUIPopup(Ref<UICanvas> popup, bool isClosed, bool isOpenPrevious);
    void HideUIPopup(UIID id, bool isClosed) { HideUIPopup(GetUICanvasByID(id), isClosed, true); }
    void HideUIPopupImmediate(Ref<UICanvas> popup);
    void HideUIPopupAndOpenOther(Ref<UICanvas> closing, Ref<UICanvas> opening);
    void HideAllUIPopup();
    void SwitchPopup(Ref<UICanvas> incoming, Ref<UICanvas> outgoing, bool IsSwitchRightToCenter);
    void ShowPreviousPopup();
    Ref<UICanvas> GetCurrentPopup() const;
    /// The top is last.
    std::vector<Ref<UICanvas>>& CurrentOpenedPopup() { return m_CurrentOpenedPopup; }
    void AddOpenedCanvas(Ref<UICanvas> popup);
    void RemoveOpenedCanvas(Ref<UICanvas> popup);
    void CleanOpenPopup();
    void ClearAllOpenedPopupList() { m_CurrentOpenedPopup.clear(); }
    void HoldBackkey(bool isHeld) { IsHoldBackkey = isHeld; }
    /// Whether the back key was pressed. Only the first to ask is told, so that one press does one thing.
    bool TakeBackKey();

    // Shared dialogs and overlays.
    void ShowLoading(bool isShow = true);
    void HideLoading();
    /// As HideLoading, but makes no loading popup where this scene has none.
    void HideShownLoading();
    void ShowMessage(PopupMessageType type, const std::string& title, const std::string& message,
                     Action onYes = nullptr, Action onNo = nullptr, Action onOk = nullptr);
    void ShowConfirmConsumeGem(Action onYes, Action onNo = nullptr);
    void ShowErrorNetworkVideoMessage(Action onClose = nullptr);
    void ShowNotification();
    void CheckNotifyAchievement();
    bool IsLockedNotify() const { return IsLockNotify; }
    void SetLockNotify() { IsLockNotify = true; }
    void UnlockNotify();
    Ref<Node> ShowTutorialPanel();
    void ShowToast(Vec3 position);
    void HideToast() {}
    void ShowPanelMainButtons(bool isShown) {}

    /// The click's sound, then the action.
    static void AddClickEvent(Ref<Button> button, Action action, bool _isFlip = false,
                              ClickType type = ClickType::Click);
    template <class Owner, class Class>
    static void AddClickEvent(Ref<Button> button, Owner* owner, void (Class::*method)(),
                              ClickType type = ClickType::Click) {
        AddClickEvent(button, {owner, [owner, method] { (owner->*method)(); }}, false, type);
    }
    /// The click's sound and a squash, then the action.
    static void AddClickEvent2(Ref<Button> button, Action action, bool _isFlip = false,
                               ClickType type = ClickType::Click);

    bool IsShowHighestLevel() const { return IsFirstOpenPanelLevel; }
    void SetFirstOpenLevel(bool isFirst) { IsFirstOpenPanelLevel = isFirst; }
    bool IsFirstShowPanelWorld() const { return IsFirstOpenPanelWorld; }
    void SetFirstShowPanelWorld(bool isFirst) { IsFirstOpenPanelWorld = isFirst; }
    void SetJoyStick(Ref<Node> joystick) { JoyStick = joystick; }
    /// The one that was set, or else the scene's own.
    Ref<Node> GetJoyStick();
    void ActiveJoyStick(bool isActive);

    void LoadInitScene();

    Ref<Node> m_MainCanvas;
    bool IsHoldBackkey = false;

private:
    Routine LoadScreen();
    void OnActiveSceneChanged(const std::string& name);
    void PutAway(Ref<UICanvas> screen);

    GUIMap m_GUIMap;
    std::vector<Ref<UICanvas>> m_CurrentOpenedPopup;
    std::vector<Ref<UICanvas>> m_CurrentOpenPanel;
    Ref<Node> m_SubCanvas;
    float m_OffsetTop = 0;
    Vec3 m_CenterPos;
    Ref<PopupLoading> m_PopupLoading;
    Ref<PanelIngame> m_PanelIngame;
    bool IsLockNotify = false;
    bool IsFirstOpenPanelLevel = true;
    bool IsFirstOpenPanelWorld = true;
    Template m_ItemNotification;
    Template m_TutorialPanel;
    Ref<Node> JoyStick;
    Ref<Node> m_CurrentToastObject;
    std::shared_ptr<SceneLoad> async;
    bool isLoadInitScene = false;
    int64_t m_BackKeyFrame = -1;
};

}  // namespace qv

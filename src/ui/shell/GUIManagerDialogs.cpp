/*
 * Opens the shell's shared dialogs and overlays. Popups are fetched by id, set up and then handed
 * to ShowUIPopup, while achievement notices and the tutorial overlay are instantiated straight
 * onto the main canvas. The loading popup and the in-match panel stay in fields after the first
 * lookup. Notices draw on the achievement list held by GameManager, and IsLockNotify holds them
 * back until UnlockNotify.
 */
#include "core/widgets/UIToolTip.h"
#include "data/GameData.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/hud/PanelIngame.h"
#include "ui/shell/hud/UIIngameNotification.h"
#include "ui/shell/popups/PopupMessage.h"
#include "ui/shell/title/PopupLoading.h"

namespace qv {
namespace {

constexpr Vec2 TOP_CENTER{0.5f, 1};
constexpr Vec3 NOTIFICATION_START{0, 200, 0};

}  // namespace

Ref<PopupLoading> GUIManager::GetPopupLoading() {
    if (!m_PopupLoading) m_PopupLoading = GetUICanvasByID<PopupLoading>(UIID::POPUP_LOADING);
    return m_PopupLoading;
}

Ref<PanelIngame> GUIManager::GetPanelIngame() {
    if (!m_PanelIngame) m_PanelIngame = GetUICanvasByID<PanelIngame>(UIID::PANEL_INGAME);
    return m_PanelIngame;
}

void GUIManager::ShowLoading(bool) {
    ShowUIPopup(GetPopupLoading(), true);
}

// The new scene's own loading popup is made here and fades away, which carries the picture over the change.
void GUIManager::HideLoading() {
    const Ref<PopupLoading> popup = GetPopupLoading();
    if (popup && popup->Self().IsActive()) popup->OnClose();
}

void GUIManager::HideShownLoading() {
    // Tests the field and not GetPopupLoading, which would fetch a popup merely to close it.
    if (m_PopupLoading) HideLoading();
}

void GUIManager::ShowMessage(PopupMessageType type, const std::string& title, const std::string& message, Action onYes,
                             Action onNo, Action onOk) {
    const Ref<PopupMessage> popup = GetUICanvasByID<PopupMessage>(UIID::POPUP_MESSAGE);
    popup->Setup(type, title, message, std::move(onYes), std::move(onNo), std::move(onOk));
    ShowUIPopup(popup, false);
}

void GUIManager::ShowConfirmConsumeGem(Action onYes, Action onNo) {
    const std::string message = GameData::Instance()->GetGameTextByID(Text::CONFIRM_SPEND_GEMS);
    ShowMessage(PopupMessageType::YES_NO, "", message, std::move(onYes), std::move(onNo));
}

void GUIManager::ShowErrorNetworkVideoMessage(Action onClose) {
    const std::string message = GameData::Instance()->GetGameTextByID(Text::NO_VIDEO_AVAILABLE);
    // The close action goes in as onOk; the yes and no actions are null for this type.
    ShowMessage(PopupMessageType::OK, GameData::Instance()->GetGameTextByID(Text::OOPS), message, nullptr, nullptr,
                std::move(onClose));
}

void GUIManager::ShowNotification() {
    const auto& waiting = GameManager::Instance()->GetCompletedAchievement();
    // A notice that goes with its scene finds no canvas for the next one, which then waits for a later turn.
    const Ref<Node> canvas = GetMainCanvas();
    // The last achievement added is shown first: with A then B waiting, the notice is for B. It
    // stays in the list here, and RemoveAchievement takes it out.
    if (waiting.empty() || !waiting.back() || !m_ItemNotification || !canvas || !canvas->IsActive()) return;

    const Ref<Node> notice = m_ItemNotification.Instantiate(canvas);
    const Ref<RectTransform> rect = notice->GetComponent<RectTransform>();
    rect->SetAnchors(TOP_CENTER, TOP_CENTER);
    rect->SetPivot(TOP_CENTER);
    notice->SetLocalPosition(NOTIFICATION_START);
    notice->GetComponent<UIIngameNotification>()->SetupAchievement(waiting.back());
}

void GUIManager::CheckNotifyAchievement() {
    if (!IsLockNotify) ShowNotification();
}

void GUIManager::UnlockNotify() {
    // Achievements completed under the lock have stayed in the list, so the newest can be shown
    // now.
    IsLockNotify = false;
    ShowNotification();
}

Ref<Node> GUIManager::ShowTutorialPanel() {
    if (!m_TutorialPanel) m_TutorialPanel = GetPopupPrefabByName("PopupTutorial");
    const Ref<Node> overlay = m_TutorialPanel.Instantiate(GetMainCanvas());
    const Ref<RectTransform> rect = overlay->GetOrAddComponent<RectTransform>();
    // Anchors at 0 and 1 with zero offsets stretch the overlay over its whole parent, whatever the
    // canvas size.
    rect->SetAnchors(Vec2(0), Vec2(1));
    rect->SetPivot(Vec2(0.5f));
    rect->SetOffsets(Vec2(0), Vec2(0));
    return overlay;
}

void GUIManager::ShowToast(Vec3 position) {
    // The same toast object is reused, so a second toast moves the first instead of adding
    // another.
    m_CurrentToastObject->SetActive(true);
    m_CurrentToastObject->SetPosition(position);
    m_CurrentToastObject->GetComponent<UIToolTip>()->Setup();
}

}  // namespace qv

/*
 * Runs the flow of screens: it loads the first scene, keeps one registered screen for each id, and
 * tracks the open panels and popups. A screen is looked up or made by GetUICanvasByID, then shown
 * and hidden through the methods here, which keep the lists in step. The last entry of
 * m_CurrentOpenedPopup is the current popup; it gets the back key and is the one hidden when
 * another popup replaces it. Scene changes reset the loading state and the hold on the back key.
 */
#include "ui/shell/GUIManager.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/registries/SoundManager.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "profile/ProfileReadAhead.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

constexpr float TALL_SCREEN_RATIO = 2.1f;
constexpr float TALL_SCREEN_OFFSET = -50;
constexpr int HIGHEST_RESOLUTION = 1080;
constexpr Vec3 HIDDEN_OFFSET{-14, 0, 0};
constexpr float SQUASHED_HEIGHT = 0.9f;
constexpr float SQUASH_SECONDS = 0.01f;
constexpr float UNSQUASH_SECONDS = 0.05f;

void PlayClick(Ref<Button> button, ClickType type) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayButtonClick(type, button->Position());
}

}  // namespace

REGISTER_COMPONENT(GUIManager);

void GUIManager::Describe(Fields& fields) {
    fields("m_SubCanvas", m_SubCanvas);
    fields("m_CurrentToastObject", m_CurrentToastObject);
}

void GUIManager::OnCreate() {
    // An instance that fails the claim stops here, so it neither persists the sub canvas nor
    // listens to scene changes.
    if (!ClaimInstance()) return;
    if (m_SubCanvas) m_SubCanvas->MakePersistent();
    FindMainCanvas();
    // On a tall screen the centre becomes (0, -50, 0), which shifts down the panels and popups
    // placed at m_CenterPos.
    if (IsTallScreen()) m_OffsetTop = TALL_SCREEN_OFFSET;
    m_CenterPos = {0, m_OffsetTop, 0};
    Engine::Get<Scenes>().activeChanged.Add(this, [this](const std::string& name) { OnActiveSceneChanged(name); });
}

void GUIManager::OnFirstFrame() {
    Engine::Get<Display>().CapResolution(HIGHEST_RESOLUTION);
    m_ItemNotification = GetPopupPrefabByName("UIItemNotification");
    m_TutorialPanel = GetPopupPrefabByName("PopupTutorial");
    LoadInitScene();
}

void GUIManager::OnUpdate() {
    // TakeBackKey comes last because a successful call uses up the press. When the top popup
    // avoids the back key, the press stays available to another caller in the same frame.
    if (const Ref<UICanvas> top = GetCurrentPopup(); top && !top->IsAvoidBackKey && TakeBackKey()) top->OnBack();
}

bool GUIManager::TakeBackKey() {
    if (!Engine::Get<Input>().WasKeyPressed("Escape") || IsHoldBackkey) return false;
    if (const Ref<GameManager> shell = GameManager::Instance(); shell && shell->GetTutorialMode()) return false;
    // The first successful call in frame 500 finds an older number, stores 500 and returns true; a
    // second call in that frame finds 500 and returns false.
    return std::exchange(m_BackKeyFrame, Time::Frame()) != Time::Frame();
}

bool GUIManager::IsTallScreen() {
    const Vec2 size = Engine::Get<Display>().Size();
    // A portrait screen of 1080 by 2400 has a ratio of about 2.22 and counts as tall; 1080 by
    // 1920, at about 1.78, does not.
    return size.y / size.x > TALL_SCREEN_RATIO;
}

// Both this manager and the boot screen ask; one load serves the two.
void GUIManager::LoadInitScene() {
    if (!async) StartRoutine(LoadScreen());
}

Routine GUIManager::LoadScreen() {
    Log::Info("Start Load");
    isLoadInitScene = false;
    async = Engine::Get<Scenes>().LoadInBackground(SceneName::INIT);
    // Holds the loaded scene back until the routine allows it, after both the load and the profile
    // reading are done.
    async->allowActivation = false;
    // The routine keeps its own reference because OnActiveSceneChanged clears async.
    const std::shared_ptr<SceneLoad> load = async;
    // The saved profile is parsed while this screen shows; the scene that makes the managers waits for it.
    ProfileReadAhead& profile = Engine::Get<ProfileReadAhead>();
    profile.Start(this);
    co_await Until([load, &profile] { return load->progress >= SceneLoad::READY && !profile.IsReading(); });
    load->allowActivation = true;
}

void GUIManager::OnActiveSceneChanged(const std::string& name) {
    IsHoldBackkey = false;
    async = nullptr;
    // The flag lets the start menu open once for each load, even if the initial scene is reported
    // active again. LoadScreen resets it.
    if (name != SceneName::INIT || isLoadInitScene) return;
    isLoadInitScene = true;
    GameManager::Instance()->ChangeToStartMenu();
}

void GUIManager::RegisterUI(Ref<UICanvas> screen) {
    // A later screen with the same id replaces the earlier one.
    m_GUIMap[screen->ID()] = screen;
}

bool GUIManager::RemoveUICanvas(Ref<UICanvas> screen) {
    const auto entry = m_GUIMap.find(screen->ID());
    // An old screen must not remove a newer one that has taken over its id, so the entry has to be
    // this very screen.
    if (entry == m_GUIMap.end() || entry->second != screen) return false;
    m_GUIMap.erase(entry);
    return true;
}

Ref<UICanvas> GUIManager::GetUICanvasByID(UIID id) {
    const Ref<Node> canvas = GetMainCanvas();
    // An entry whose reference is empty counts as missing, and a new screen is made. It is not put
    // into the map here; that is the work of RegisterUI.
    if (const auto entry = m_GUIMap.find(id); entry != m_GUIMap.end() && entry->second) return entry->second;
    const Template prefab = GetPrefab(id);
    return prefab ? prefab.Make<UICanvas>(canvas) : nullptr;
}

Template GUIManager::GetPrefab(UIID id) {
    return GetPopupPrefabByName(TemplateNameOf(id));
}

Template GUIManager::GetPopupPrefabByName(const std::string& name) {
    return Template::Find("UI/" + name);
}

Ref<Node> GUIManager::FindObject(Ref<Node> parent, const std::string& name) {
    return parent ? parent->FindChild(name) : nullptr;
}

void GUIManager::FindMainCanvas() {
    m_MainCanvas = Node::FindByName("MainCanvas");
}

Ref<Node> GUIManager::GetMainCanvas() {
    if (!m_MainCanvas) FindMainCanvas();
    return m_MainCanvas;
}

void GUIManager::ShowUIPanel(Ref<UICanvas> panel, Vec3, bool) {
    if (!panel) return;
    panel->ShowPanel();
    panel->SetLocalPosition(m_CenterPos);
    // A panel that is shown again keeps its first place in the list and is not listed twice.
    if (std::ranges::count(m_CurrentOpenPanel, panel) == 0) m_CurrentOpenPanel.push_back(panel);
}

void GUIManager::HideUIPanel(Ref<UICanvas> panel) {
    if (!panel) return;
    PutAway(panel);
    std::erase(m_CurrentOpenPanel, panel);
}

void GUIManager::PutAway(Ref<UICanvas> screen) {
    screen->Hide();
    // The screen is also moved 14 units to the left of the main canvas; without a canvas it is
    // only hidden.
    if (const Ref<Node> canvas = GetMainCanvas()) screen->SetPosition(canvas->Position() + HIDDEN_OFFSET);
}

void GUIManager::ShowUIPopup(Ref<UICanvas> popup, Vec3 position, bool isClosePreviousPopup) {
    if (!popup) return;
    if (const Ref<UICanvas> top = GetCurrentPopup(); top && isClosePreviousPopup) {
        // A popup without IsAutoRemove is hidden but stays on the stack, so it can come back when
        // the one above it closes.
        HideUIPopup(top, top->IsAutoRemove, false);
    }
    popup->ShowPopup();
    popup->SetLocalPosition(position);
    AddOpenedCanvas(popup);
}

void GUIManager::ShowUIPopup(Ref<UICanvas> popup, bool isClosePrevious) {
    ShowUIPopup2(popup, isClosePrevious);
    EventManager::TriggerEvent(Event::HAS_A_POPUP_OPEN);
}

void GUIManager::HideUIPopup(Ref<UICanvas> popup, bool isClosed, bool isOpenPrevious) {
    if (!popup) return;
    popup->HidePopup();
    // With both flags false the popup is hidden but keeps its place. Removal has to precede the
    // lookup below, or the popup being closed could be found as the top and shown again. With A
    // below B, closing B with isOpenPrevious removes B and then shows A.
    if (isClosed || isOpenPrevious) RemoveOpenedCanvas(popup);
    if (const Ref<UICanvas> top = GetCurrentPopup(); top && isOpenPrevious) ShowUIPopup(top, false);
    EventManager::TriggerEvent(Event::HAS_A_POPUP_CLOSE);
}

void GUIManager::HideUIPopupImmediate(Ref<UICanvas> popup) {
    if (!popup) return;
    popup->Hide();
    RemoveOpenedCanvas(popup);
}

void GUIManager::HideUIPopupAndOpenOther(Ref<UICanvas> closing, Ref<UICanvas> opening) {
    if (closing) {
        closing->HidePopup();
        RemoveOpenedCanvas(closing);
    }
    // Taking the incoming popup off the stack first lets it be added again at the top, and keeps
    // ShowUIPopup from hiding it as its own predecessor.
    RemoveOpenedCanvas(opening);
    ShowUIPopup(opening, true);
}

void GUIManager::HideAllUIPopup() {
    // The stack is emptied before the loop, so a change made to it while a popup is being hidden
    // cannot disturb the iteration.
    for (const Ref<UICanvas>& popup : std::exchange(m_CurrentOpenedPopup, {})) {
        if (popup) PutAway(popup);
    }
}

void GUIManager::SwitchPopup(Ref<UICanvas> incoming, Ref<UICanvas> outgoing, bool IsSwitchRightToCenter) {
    // Both screens are needed, since they slide as a pair. The popup stack is left as it is.
    if (!incoming || !outgoing) return;
    incoming->ShowPopupToSwitch();
    if (IsSwitchRightToCenter) {
        incoming->MoveRightToCenter();
        outgoing->MoveCenterToLeft();
    } else {
        incoming->MoveLeftToCenter();
        outgoing->MoveCenterToRight();
    }
}

void GUIManager::ShowPreviousPopup() {
    if (const Ref<UICanvas> top = GetCurrentPopup()) ShowUIPopup(top, true);
}

Ref<UICanvas> GUIManager::GetCurrentPopup() const {
    return m_CurrentOpenedPopup.empty() ? nullptr : m_CurrentOpenedPopup.back();
}

void GUIManager::AddOpenedCanvas(Ref<UICanvas> popup) {
    // Only a newly added popup is moved in front of its siblings; one already on the stack keeps
    // its position in both orders.
    if (popup && std::ranges::count(m_CurrentOpenedPopup, popup) == 0) {
        m_CurrentOpenedPopup.push_back(popup);
        popup->Self().SetAsLastSibling();
    }
    CleanOpenPopup();
}

void GUIManager::RemoveOpenedCanvas(Ref<UICanvas> popup) {
    std::erase(m_CurrentOpenedPopup, popup);
    CleanOpenPopup();
}

void GUIManager::CleanOpenPopup() {
    // Empty references are dropped so that GetCurrentPopup does not take one for the top.
    std::erase(m_CurrentOpenedPopup, nullptr);
}

void GUIManager::AddClickEvent(Ref<Button> button, Action action, bool, ClickType type) {
    button->m_OnClick.Add(button, [button, type, action = std::move(action)] {
        PlayClick(button, type);
        action();
    });
}

void GUIManager::AddClickEvent2(Ref<Button> button, Action action, bool _isFlip, ClickType type) {
    // A flipped button is mirrored by a width of -1. Both tweens must carry that width, or the
    // click would turn the button round.
    const float width = _isFlip ? -1 : 1;
    const auto release = [button, width, action = std::move(action)] {
        Tween::Scale(button->GetNode(), {width, 1, 1}, UNSQUASH_SECONDS);
        action();
    };
    button->m_OnClick.Add(button, [=] {
        PlayClick(button, type);
        // The action waits for the squash to finish, 0.01 seconds after the click, and runs as the
        // button starts to spring back.
        Tween::Scale(button->GetNode(), {width, SQUASHED_HEIGHT, 1}, SQUASH_SECONDS).OnComplete(button, release);
    });
}

Ref<Node> GUIManager::GetJoyStick() {
    // The scene is searched only while no joystick is held; a find is stored, so later calls reuse
    // it.
    if (const Ref<Joystick> own = JoyStick ? nullptr : Joystick::Find("Movement")) JoyStick = own->GetNode();
    return JoyStick;
}

void GUIManager::ActiveJoyStick(bool isActive) {
    if (const Ref<Node> joystick = GetJoyStick()) joystick->SetActive(isActive);
}

}  // namespace qv

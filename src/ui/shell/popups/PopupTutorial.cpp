#include "ui/shell/popups/PopupTutorial.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lift.h"
#include "engine/ui/RectTransform.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialElement.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

/// The upgrade step passes only once the player has made this many upgrades and one more.
constexpr int UPGRADES_BEFORE_PASSING = 2;

/// The hand hangs below what it points at; nearer the bottom of the screen than this share of its height, it would
/// hang off the screen, so it points down from above instead.
constexpr float LOW_ON_SCREEN = 0.12f;

/// A page sliding in brings its controls onto the screen well within this; one that stays off it cannot be pressed.
constexpr float LONGEST_OUT_OF_SIGHT = 1;

/// Overlays alive now: the tutorial mode lasts while any is.
int g_LiveOverlays = 0;

}  // namespace

REGISTER_COMPONENT(PopupTutorial);
REGISTER_COMPONENT(PopupInventory);
REGISTER_COMPONENT(PopupMission);
REGISTER_COMPONENT(PopupLevel);

void PopupTutorial::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("Pointer", Pointer);
}

// It is neither registered nor hidden: it shows from the moment it is made.
void PopupTutorial::OnCreate() {
    ++g_LiveOverlays;
    if (const Ref<GameManager> shell = GameManager::Instance()) shell->SetTutorialMode(true);
}

void PopupTutorial::OnDestroy() {
    if (--g_LiveOverlays > 0) return;
    if (const Ref<GameManager> shell = GameManager::Instance()) shell->SetTutorialMode(false);
}

// A screen that closes while its step is up would leave the overlay over a control that can no longer be pressed,
// and nothing else can be pressed either.
void PopupTutorial::OnUpdate() {
    if (IsCompleted) return;
    if (!IsAnchorShown()) return Withdraw();
    // A step can come up for a control on a page of the menu that is not the one shown.
    m_SecondsOutOfSight = IsAnchorOnScreen() ? 0 : m_SecondsOutOfSight + Time::UnscaledDelta();
    if (m_SecondsOutOfSight > LONGEST_OUT_OF_SIGHT) Withdraw();
}

bool PopupTutorial::IsAnchorOnScreen() const {
    const Ref<RectTransform> screen = GetComponent<RectTransform>();
    const Ref<RectTransform> control = CurrentTut->GetComponent<RectTransform>();
    return !screen || !control || screen->WorldRect().Contains(control->WorldRect().Center());
}

bool PopupTutorial::IsAnchorShown() const {
    if (!CurrentTut || !CurrentTut->IsActive()) return false;
    const Ref<UICanvas> screen = CurrentTut->GetComponentInParent<UICanvas>();
    return !screen || !screen->IsFadingOut();
}

void PopupTutorial::Setup(Ref<Node> anchor) {
    CurrentTut = anchor;
    // A screen that is fading out still shows its controls for a moment, but the step waits for its next opening.
    if (!IsAnchorShown()) {
        IsCompleted = true;
        return Leave();
    }
    Pointer->SetParent(anchor, false);
    Pointer->SetLocalPosition(Vec3(0));
    Pointer->SetLocalRotation({});
    const Ref<RectTransform> screen = GetComponent<RectTransform>();
    const Ref<RectTransform> control = anchor->GetComponent<RectTransform>();
    if (screen && control) {
        const Rect shown = screen->WorldRect();
        const float height = (control->WorldRect().Center().y - shown.min.y) / shown.Size().y;
        if (height < LOW_ON_SCREEN) Pointer->SetLocalEulerAngles({0, 0, 180});
    }
    if (!anchor->GetComponent<Lift>()) {
        canvas = anchor->AddComponent<Lift>();
        canvas->m_Order = LIFTED_ORDER;
    }
    if (const Ref<Button> button = anchor->GetComponent<Button>()) {
        WasInteractable = button->IsInteractable();
        button->SetInteractable(true);
        // Added last, so that the control's own action runs first.
        button->m_OnClick.Add(this, [this] { OnComplete(); });
    }
}

void PopupTutorial::OnComplete() {
    if (IsCompleted) return;
    IsCompleted = true;
    const auto profile = ProfileManager::MyProfile();
    if (const Ref<TutorialElement> element = CurrentTut ? CurrentTut->GetComponent<TutorialElement>() : nullptr) {
        const TutorialType step = element->m_TutorialID;
        if (step != TutorialType::InventoryUpgrade || profile->GetUpgradeTime() > UPGRADES_BEFORE_PASSING) {
            profile->SetTutorialPassed(step);
        }
    }
    // The control's own action has run by now: it was added first.
    Leave();
}

void PopupTutorial::Withdraw() {
    IsCompleted = true;
    if (const Ref<Button> button = CurrentTut ? CurrentTut->GetComponent<Button>() : nullptr) {
        button->m_OnClick.Remove(this);
        button->SetInteractable(WasInteractable);
    }
    Leave();
}

void PopupTutorial::Leave() {
    if (Pointer) Pointer->Destroy();
    if (canvas) canvas->DestroyComponent();
    Self().Destroy();
}

void PopupInventory::OnCreate() {
    m_ID = UIID::POPUP_INVENTORY;
    Init(false);
}

void PopupMission::OnCreate() {
    m_ID = UIID::POPUP_MISSION;
    Init(false);
}

void PopupLevel::OnCreate() {
    m_ID = UIID::POPUP_LEVEL;
    Init(false);
}

}  // namespace qv

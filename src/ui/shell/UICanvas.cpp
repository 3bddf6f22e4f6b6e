/*
 * Registers a screen with GUIManager, shows and hides it, and runs its opening, closing and
 * sliding motions. ShowPopup leads through OnStartOpen to FadeIn; OnClose hands the closing to the
 * manager, while OnClose2 fades the screen out itself and takes it off the opened list. Init has
 * to run first, because the motions use the RectTransform and CanvasGroup it fetches. IsClosing
 * and the tap shield carry the state between opening and closing.
 */
#include "ui/shell/UICanvas.h"

#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr float TALL_SCREEN_MARGIN = 100;
constexpr float FADE_SECONDS = 0.2f;
constexpr float FADED_SCALE = 1.05f;
constexpr float SLIDE_SECONDS = 0.45f;
constexpr float SLIDE_DISTANCE = 1440;
constexpr float DROP_SECONDS = 0.3f;
constexpr Vec3 DROP_START{0, 1920, 0};

float SmoothStep(float x) {
    // The clamp matters because the last frame can overshoot the duration: 0.46 of 0.45 seconds
    // counts as 1, so a motion ends exactly on its target. A quarter of the way in gives 0.0625 *
    // 2.5 = 0.15625, a soft start.
    const float t = Clamp01(x);
    return t * t * (3 - 2 * t);
}

Tween AsFade(Tween tween) {
    // Unscaled time lets a fade run on while the game's clock is slowed or stopped.
    return tween.SetEase(Ease::FLASH).SetUnscaled();
}

}  // namespace

REGISTER_COMPONENT(UICanvas);

void UICanvas::Describe(Fields& fields) {
    fields("m_ID", m_ID);
    fields("IsAvoidBackKey", IsAvoidBackKey);
    fields("IsOpenPrevious", IsOpenPrevious);
    fields("IsAutoRemove", IsAutoRemove);
    fields("IsAutomaticClose", IsAutomaticClose);
    fields("m_ButtonClose", m_ButtonClose);
    fields("m_Content", m_Content);
}

void UICanvas::Expose(Operations& operations) {
    operations("OnClose", [this] { OnClose(); });
}

void UICanvas::Init(bool isActive) {
    m_RectTransform = Self().GetOrAddComponent<RectTransform>();
    m_CanvasGroup = Self().GetOrAddComponent<CanvasGroup>();
    if (const Ref<GUIManager> manager = GUIManager::Instance()) {
        manager->RegisterUI(this);
        Self().SetActive(isActive);
    } else {
        // With no manager yet, registration waits for the end of the frame, and this path ends
        // hidden whatever isActive says.
        StartRoutine(RegisterLate());
    }
    if (GUIManager::IsTallScreen()) {
        m_OffsetY = TALL_SCREEN_MARGIN;
        // The top edge comes down by the margin and the sides stay. Slide passes m_OffsetY again,
        // or its SetRect calls would undo this.
        m_RectTransform->SetOffsets({m_RectTransform->OffsetMin().x, 0}, {m_RectTransform->OffsetMax().x, -m_OffsetY});
    }
    m_IsInit = true;
}

Routine UICanvas::RegisterLate() {
    co_await EndOfFrame();
    if (const Ref<GUIManager> manager = GUIManager::Instance()) manager->RegisterUI(this);
    Hide();
}

void UICanvas::OnFirstFrame() {
    if (m_ButtonClose) GUIManager::AddClickEvent(m_ButtonClose, {this, [this] { OnClose(); }});
}

void UICanvas::OnDestroy() {
    if (const Ref<GUIManager> manager = GUIManager::Instance()) manager->RemoveUICanvas(this);
}

void UICanvas::ShowPanel() {
    Self().SetActive(true);
}

void UICanvas::Hide() {
    Self().SetActive(false);
}

void UICanvas::ShowPopup() {
    // Shown again before its fade-out has hidden it, a screen would miss what it does on becoming active: it is
    // hidden at once, as the end of the fade would have.
    if (IsFadingOut()) {
        EndFade();
        Hide();
    }
    Self().SetActive(true);
    OnStartOpen();
}

void UICanvas::OnStartOpen() {
    IsClosing = false;
    Self().SetLocalRotation({});
    FadeIn();
}

void UICanvas::OnClose() {
    // A second tap while closing stops here, so the manager and the callback hear of one closing.
    // OnStartOpen lifts the guard.
    if (IsClosing) return;
    GUIManager::Instance()->HideUIPopup(this, IsAutoRemove, IsOpenPrevious);
    IsClosing = true;
    m_CloseCallback();
}

void UICanvas::OnClose2() {
    Dis();
    GUIManager::Instance()->RemoveOpenedCanvas(this);
    IsClosing = true;
}

// A fade-out left running would hide the screen just after it was shown again.
void UICanvas::EndFade() {
    Tween::KillAll(m_CanvasGroup);
    if (m_TapShield) m_TapShield->DestroyNow();
}

void UICanvas::FadeIn() {
    if (!m_CanvasGroup) return;
    EndFade();
    m_CanvasGroup->SetAlpha(0);
    Self().SetLocalScale(FADED_SCALE);
    AsFade(UiTween::Fade(m_CanvasGroup, 1, FADE_SECONDS));
    AsFade(Tween::Scale(GetNode(), 1, FADE_SECONDS));
}

void UICanvas::FadeOut() {
    if (!m_CanvasGroup) return Hide();
    EndFade();
    // The shield is also the flag that IsFadingOut tests. It stays after the fade has hidden the
    // screen, until EndFade destroys it.
    m_TapShield = Node::Create("TapShield", GetNode());
    m_TapShield->AddComponent<RectTransform>();
    m_TapShield->AddComponent<Blocker>();
    AsFade(UiTween::Fade(m_CanvasGroup, 0, FADE_SECONDS)).OnComplete(this, [this] { Hide(); });
    AsFade(Tween::Scale(GetNode(), FADED_SCALE, FADE_SECONDS));
}

bool UICanvas::IsFadingOut() const {
    return static_cast<bool>(m_TapShield);
}

void UICanvas::SetPosition(Vec3 position) {
    if (m_RectTransform) Self().SetPosition(position);
}

void UICanvas::SetLocalPosition(Vec3 position) {
    if (m_RectTransform) Self().SetLocalPosition(position);
}

void UICanvas::SetRect(float left, float top, float right, float bottom) {
    // The arguments are insets from the edges, while offsets count rightwards and upwards, hence
    // the minus signs: a top of 100 becomes -100.
    m_RectTransform->SetOffsets({left, bottom}, {-right, -top});
}

void UICanvas::MoveRightToCenter() {
    StartRoutine(Slide(SLIDE_DISTANCE, 0, nullptr));
}
void UICanvas::MoveLeftToCenter() {
    StartRoutine(Slide(-SLIDE_DISTANCE, 0, nullptr));
}
void UICanvas::MoveCenterToLeft() {
    StartRoutine(Slide(0, -SLIDE_DISTANCE, {this, [this] { OnClose2(); }}));
}
void UICanvas::MoveCenterToRight() {
    StartRoutine(Slide(0, SLIDE_DISTANCE, {this, [this] { OnClose2(); }}));
}

Routine UICanvas::Slide(float from, float to, Action onArrival) {
    GUIManager::Instance()->HoldBackkey(true);
    for (float elapsed = 0; elapsed < SLIDE_SECONDS;) {
        elapsed += Time::Delta();
        const float left = Mix(from, to, SmoothStep(elapsed / SLIDE_SECONDS));
        // Opposite insets move both sides together, so the width is kept: halfway through
        // MoveRightToCenter left is 720 and both x offsets are 720.
        SetRect(left, m_OffsetY, -left, 0);
        co_await NextFrame();
    }
    // This also runs for callers that passed nullptr, so an empty Action has to be callable. The
    // back key is released only afterwards.
    onArrival();
    GUIManager::Instance()->HoldBackkey(false);
}

void UICanvas::MoveToTarget(Vec3 start, Vec3 end, float seconds, Action onArrival) {
    StartRoutine(Glide(GetNode(), start, end, seconds, std::move(onArrival)));
}

void UICanvas::MoveContentTopToMid() {
    StartRoutine(Glide(m_Content->GetNode(), DROP_START, Vec3(0), DROP_SECONDS, nullptr));
}

// Node and callback are taken by value because the routine outlives the call that started it. With
// seconds at zero or less the loop is skipped: the node is not moved and onArrival runs at once.
Routine UICanvas::Glide(Ref<Node> node, Vec3 start, Vec3 end, float seconds, Action onArrival) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        node->SetLocalPosition(Mix(start, end, SmoothStep(elapsed / seconds)));
        co_await NextFrame();
    }
    onArrival();
}

}  // namespace qv

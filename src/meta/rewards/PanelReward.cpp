/*
 * Shows a popup that either brings in reward items one by one or reports a failure, and destroys
 * its own node when a button is tapped. StartShow wires the buttons and picks the half to show; on
 * success it starts the Show routine, which adds the entries. The panel only displays: it adds
 * nothing to the profile.
 */
#include "meta/rewards/PanelReward.h"

#include "core/registries/SoundManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr float ENTRY_GAP = 0.25f;
constexpr float ENTRY_SECONDS = 0.5f;
constexpr float ENTRY_START_SCALE = 3;

}  // namespace

REGISTER_COMPONENT(PanelReward);

void PanelReward::Describe(Fields& fields) {
    fields("ItemReward", ItemReward);
    fields("Parent", Parent);
    fields("Back", Back);
    fields("OK", OK);
    fields("OKFailure", OKFailure);
    fields("Title", Title);
    fields("m_VIPPanel", m_VIPPanel);
    fields("m_VIPPoint", m_VIPPoint);
    fields("PanelSuccess", PanelSuccess);
    fields("PanelFailure", PanelFailure);
}

void PanelReward::SetTitle(const std::string& title) {
    Title->SetText(title);
}

void PanelReward::StartShow(std::vector<ItemPackage> ipkg, bool state, int VIP) {
    const Action dismiss{this, [this] { Self().Destroy(); }};
    for (const Ref<Button>& button : {Back, OK, OKFailure}) GUIManager::AddClickEvent(button, dismiss);
    PanelFailure->SetActive(!state);
    PanelSuccess->SetActive(state);
    if (!state) return;

    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
    m_VIPPanel->SetActive(VIP > 0);
    if (VIP > 0) m_VIPPoint->SetText(fmt::format("+{}", VIP));
    // Locked until Show has added the last entry, so that a tap on either button cannot destroy
    // the panel midway.
    Back->SetInteractable(false);
    OK->SetInteractable(false);
    // The routine takes the list by value and so still owns the items after StartShow has
    // returned.
    StartRoutine(Show(std::move(ipkg)));
}

Routine PanelReward::Show(std::vector<ItemPackage> ipkg) {
    for (const ItemPackage& entry : ipkg) {
        CreateSpriteByItem(entry);
        // The gap is half of ENTRY_SECONDS, so the entries overlap as they appear. It also follows
        // the last one: 4 items keep the buttons locked for about 1 second, and an empty list adds
        // no wait.
        co_await Seconds(ENTRY_GAP);
    }
    Back->SetInteractable(true);
    OK->SetInteractable(true);
}

void PanelReward::CreateSpriteByItem(const ItemPackage& item) {
    // A random amount is drawn here once, so that the cell and any later look agree.
    item.GetAmount();
    const Ref<Node> entry = ItemReward.Instantiate(Parent);
    entry->SetLocalPosition(Vec3(0));
    // Set before the tweens start, so that the entry shrinks from triple size while it fades in
    // from nothing.
    entry->SetLocalScale(ENTRY_START_SCALE);
    const Ref<CanvasGroup> fade = entry->GetOrAddComponent<CanvasGroup>();
    fade->SetAlpha(0);
    Tween::Scale(entry, 1, ENTRY_SECONDS).SetEase(Ease::IN_OUT_QUAD);
    UiTween::Fade(fade, 1, ENTRY_SECONDS);
    entry->GetComponentInChildren<UIItemReward>()->Setup(item);
}

}  // namespace qv

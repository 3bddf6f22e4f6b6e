/*
 * Carries a choice of hero to the widgets and the profile that show or store it, and folds the
 * panel that holds the hero buttons. The functions keep no state: the caller owns the widgets and
 * the running tween, and hands them in on each call.
 */
#include "ui/shell/widgets/HeroChoice.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/equipment/inventory/PanelInventory.h"

namespace qv::HeroChoice {
namespace {

/// How far the frame grows to show the row of heroes.
constexpr float FOLD_HEIGHT = 250;

}  // namespace

void Choose(CharacterType hero, const Buttons& buttons, const Ref<Node>& pointer, const Ref<UICharacterProfile>& card) {
    const std::pair<CharacterType, Ref<Button>> byHero[] = {{CharacterType::LARZ, buttons.larz},
                                                            {CharacterType::HANK, buttons.hank},
                                                            {CharacterType::FENRIR, buttons.fenrir},
                                                            {CharacterType::ADA, buttons.ada}};
    for (const auto& [type, button] : byHero) {
        if (type == hero) pointer->SetParent(button->GetNode(), false);
    }
    // Zero is relative to the new parent, so the pointer sits on the chosen button wherever it
    // hung before.
    pointer->SetLocalPosition(Vec3(0));
    card->Setup(hero);
    if (const Ref<MiniCharacterStudio> studio = MiniCharacterStudio::Instance()) studio->Setup(hero);
    ProfileManager::MyProfile()->SelectCharacter(hero);
    if (const Ref<PanelInventory> inventory = PanelInventory::Instance()) inventory->Setup(hero);
}

Tween Fold(const Panel& panel, bool isShown, bool isAnimated, float seconds, Tween running, Ref<const Object> owner) {
    panel.arrow->SetLocalScale({1, isShown ? -1.f : 1.f, 1});
    // The target is relative to the present size: a frame 300 high opens to 550 and folds back to
    // 300, so calls have to alternate.
    const Vec2 size = panel.frame->SizeDelta() + Vec2(0, isShown ? FOLD_HEIGHT : -FOLD_HEIGHT);
    running.Kill();
    // The row goes before the frame shrinks, or it would stick out of it.
    if (!isShown) panel.heroes->SetActive(false);
    if (!isAnimated) {
        panel.frame->SetSizeDelta(size);
        panel.heroes->SetActive(isShown);
        return {};
    }
    Tween fold = UiTween::Resize(panel.frame, size, seconds);
    // Captures the node itself, since the reference to `panel` may not outlive this call.
    if (isShown) fold.OnComplete(owner, [heroes = panel.heroes] { heroes->SetActive(true); });
    return fold;
}

}  // namespace qv::HeroChoice

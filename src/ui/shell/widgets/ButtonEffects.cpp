/*
 * Two per-frame effects for buttons. One compares an image's sprite with the one that suits its
 * button's state, the other counts down to an animator trigger and starts over.
 */
#include "ui/shell/widgets/ButtonEffects.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float FLASH_PERIOD = 5;

}  // namespace

REGISTER_COMPONENT(UIButtonSwapSprite);
REGISTER_COMPONENT(UIFlashButton);

void UIButtonSwapSprite::Describe(Fields& fields) {
    fields("m_Button", m_Button);
    fields("m_ImageButton", m_ImageButton);
    fields("m_Sprites", m_Sprites);
}

void UIButtonSwapSprite::OnUpdate() {
    const std::string& sprite = m_Sprites[m_Button->IsInteractable() ? 0 : 1];
    // Comparing first means that the sprite is set just on a change of state, not on every frame.
    if (m_ImageButton->Sprite() != sprite) m_ImageButton->SetSprite(sprite);
}

void UIFlashButton::OnCreate() {
    m_FlashAnimator = GetComponent<Animator>();
}

void UIFlashButton::OnEnable() {
    // The random first wait, drawn anew at each enabling, sets buttons out of step; after it they
    // share one period.
    m_Time = RenderWorld::LookRandom().Range(0.f, FLASH_PERIOD);
}

void UIFlashButton::OnUpdate() {
    m_Time -= Time::Delta();
    if (m_Time > 0) return;
    // The countdown starts over even where the node has no animator.
    m_Time = FLASH_PERIOD;
    if (m_FlashAnimator) m_FlashAnimator->SetTrigger("Flash");
}

}  // namespace qv

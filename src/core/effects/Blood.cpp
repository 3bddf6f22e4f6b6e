/*
 * Dresses a pooled blood decal in a random look and, when the game's blood type asks for it, fades
 * it out and returns its node to the pool.
 */
#include "core/effects/Blood.h"

#include "core/pools/PrefabManager.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float STAY_SECONDS = 5;
constexpr float FADE_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(Blood);

void Blood::Describe(Fields& fields) {
    fields("m_Type", m_Type);
    fields("m_list", m_list);
    fields("m_Sprite", m_Sprite);
    fields("shader", shader);
}

void Blood::OnDisable() {
    // A decal that is returned early must not carry its fade into its next use.
    m_Fade.Kill();
}

void Blood::Init() {
    const int look = RenderWorld::LookRandom().Range(0, static_cast<int>(shader.size()));
    // One index picks both material and sprite, so m_list needs an entry for every one in shader;
    // at() throws otherwise.
    GetComponent<SpriteRenderer>()->m_Material = shader.at(look);
    m_Sprite->SetSprite(m_list.at(look));
    // Also undoes the zero opacity that a finished fade leaves on a reused decal.
    m_Sprite->SetOpacity(shader[look].tint.a);
    if (GameManager::Instance()->GetBloodType() == BloodLifeType::AUTO_DEACTIVE) FadeOut();
}

void Blood::FadeOut() {
    const auto opacity = [this] { return m_Sprite->GetColor().a; };
    const auto setOpacity = [this](float value) { m_Sprite->SetOpacity(value); };
    m_Fade = Tween::To(this, "opacity", opacity, setOpacity, 0.f, FADE_SECONDS).SetDelay(STAY_SECONDS);
    // Runs about six seconds after Init: five of waiting, then one of fading.
    m_Fade.OnComplete(this, [this] { PrefabManager::Instance()->DespawnPool(GetNode()); });
}

}  // namespace qv

/*
 * Keeps one pooled hero model on a stand, swaps it when another hero is asked for and has
 * UICharacter dress it each time. UIPanelCharacter adds the step that points its draggable picture
 * at the current model.
 */
#include "ui/equipment/heroes/MiniCharacterStudio.h"

#include "core/pools/SimplePool.h"
#include "core/widgets/RawImageRaycaster.h"
#include "engine/scene/Fields.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/heroes/UICharacter.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr Vec3 FACING_THE_CAMERA{0, 180, 0};

}  // namespace

REGISTER_COMPONENT(MiniCharacterStudio);

void HeroStand::Describe(Fields& fields) {
    fields("m_HeroRoot", m_HeroRoot);
    fields("m_UICharacterPrefabs", m_UICharacterPrefabs);
}

void HeroStand::Setup(CharacterType hero) {
    HasChangeCharacter = hero != m_CharacterType;
    m_CharacterType = hero;
    if (HasChangeCharacter) {
        if (m_UICurrentCharacter) SimplePool::Despawn(m_UICurrentCharacter->GetNode());
        // The list has no entry for NONE: the hero with enum value 1 uses index 0. A value outside
        // the list throws.
        const Template prefab = m_UICharacterPrefabs.at(static_cast<int>(hero) - 1);
        const Ref<Node> model = SimplePool::Spawn(prefab, m_HeroRoot->Position());
        model->SetParent(m_HeroRoot);
        model->SetLocalScale(1);
        model->SetLocalPosition(Vec3(0));
        model->SetLocalEulerAngles(FACING_THE_CAMERA);
        m_UICurrentCharacter = model->GetComponent<UICharacter>();
    }
    // The record pointer is needed only during this call; for null, UICharacter falls back to the
    // hero's base equipment.
    m_UICurrentCharacter->Setup(hero, Profile().GetCharacterProfile(hero).get());
}

REGISTER_COMPONENT(UIPanelCharacter);

void UIPanelCharacter::Describe(Fields& fields) {
    HeroStand::Describe(fields);
    fields("m_RawImage", m_RawImage);
}

void UIPanelCharacter::Setup(CharacterType hero) {
    HeroStand::Setup(hero);
    // Comes after the base Setup, which may have replaced the model with another node.
    m_RawImage->SetSource(m_UICurrentCharacter->GetNode());
}

}  // namespace qv

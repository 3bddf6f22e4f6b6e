/*
 * Dresses a menu hero in pooled equipment parts and triggers its two poses in turn after slightly
 * varying pauses. The Setup that takes a profile record turns it into item ids and ranks, filling
 * gaps from the hero's base equipment, and passes them to the other Setup. That one takes off the
 * old parts before it puts on the new ones, so the part members hold just what the model wears
 * now.
 */
#include "ui/equipment/heroes/UICharacter.h"

#include <memory>
#include <utility>

#include "combat/heroes/equipment/EquipmentManager.h"
#include "combat/heroes/equipment/Outfit.h"
#include "core/pools/SimplePool.h"
#include "data/GameData.h"
#include "data/equipment/OwnedEquipment.h"
#include "data/heroes/CharacterDataConfig.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "profile/heroes/CharacterProfileData.h"

namespace qv {

namespace {

// The pause before the next pose is drawn between these shares of m_MaxActiveTime: with 10
// seconds, between 8 and 12.
constexpr float SHORTEST_PAUSE_SHARE = 0.8f;
constexpr float LONGEST_PAUSE_SHARE = 1.2f;
constexpr Vec3 WING_ANGLES{90, 0, 0};

std::optional<EquipmentMiniData> LookOf(const std::shared_ptr<EquipmentItemData>& piece) {
    if (!piece) return std::nullopt;
    return EquipmentMiniData{piece->did, piece->rk};
}

Ref<Node> PutOn(Template part, Ref<Node> holder, Vec3 angles = Vec3(0)) {
    // An empty template leaves the holder bare, and the caller keeps a null reference.
    if (!part) return nullptr;
    const Ref<Node> worn = SimplePool::Spawn(part, holder->Position());
    worn->SetParent(holder);
    // A pooled part may still carry the placement of its last use, so position, scale and angles
    // are all set again under the new holder.
    worn->SetLocalPosition(Vec3(0));
    worn->SetLocalScale(1);
    worn->SetLocalEulerAngles(angles);
    return worn;
}

}  // namespace

REGISTER_COMPONENT(UICharacter);

void UICharacter::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_ActiveTrigger1", m_ActiveTrigger1);
    fields("m_ActiveTrigger2", m_ActiveTrigger2);
    fields("m_MaxActiveTime", m_MaxActiveTime);
    fields("m_EquipmentParent", m_EquipmentParent);
    fields("m_WingHolderParent", m_WingHolderParent);
    fields("m_WeaponHolderParent_1", m_WeaponHolderParent_1);
    fields("m_WeaponHolderParent_2", m_WeaponHolderParent_2);
}

void UICharacter::OnUpdate() {
    m_ActiveTime -= Time::Delta();
    if (m_ActiveTime > 0) return;
    m_ActiveTime = m_MaxActiveTime * RenderWorld::LookRandom().Range(SHORTEST_PAUSE_SHARE, LONGEST_PAUSE_SHARE);
    // num starts at 1, so m_ActiveTrigger2 comes first and the two then alternate.
    m_Animator->SetTrigger(num == 1 ? m_ActiveTrigger2 : m_ActiveTrigger1);
    num = num == 1 ? 2 : 1;
}

void UICharacter::Setup(CharacterType hero, const CharacterProfileData* record) {
    const CharacterBaseEquipment& base = GameData::Instance()->GetCharacterBaseEquipment(hero);
    const EquipmentMiniData helmet{base.helmet, 1};
    const EquipmentMiniData armor{base.armor, 1};
    if (!record) return Setup(hero, EquipmentMiniData{base.weapon, 1}, helmet, armor, std::nullopt);
    const std::shared_ptr<WeaponData> weapon = record->GetEquippedWeaponData();
    // A missing helmet or armor falls back to the base one and a missing wing means none, but a
    // missing weapon stays empty, which makes the other Setup keep the present outfit.
    Setup(hero, LookOf(weapon), LookOf(record->GetEquippedHelmetData()).value_or(helmet),
          LookOf(record->GetEquippedArmorData()).value_or(armor), LookOf(record->GetEquippedWingData()));
}

void UICharacter::Setup(CharacterType hero, std::optional<EquipmentMiniData> weapon, EquipmentMiniData helmet,
                        EquipmentMiniData armor, std::optional<EquipmentMiniData> wing) {
    m_CharacterType = hero;
    if (!weapon) return;
    m_WeaponID = weapon->id;
    m_HelmetID = helmet.id;
    m_ArmorID = armor.id;
    // 0 stands for no wing and skips the wing step below.
    m_WingID = wing ? wing->id : 0;
    // Must come before the new parts are put on: the assignments below would overwrite the only
    // references to the old ones, which would stay on the model.
    Undress();

    const Ref<EquipmentManager> wardrobe = EquipmentManager::Instance();
    const Template gun = wardrobe->GetWeaponEquipmentPrefab(m_WeaponID, weapon->rank);
    m_Weapon1 = PutOn(gun, m_WeaponHolderParent_1);
    // These two heroes hold the same weapon in both holders; for the others m_Weapon2 stays null
    // after Undress.
    if (hero == CharacterType::FENRIR || hero == CharacterType::ADA) m_Weapon2 = PutOn(gun, m_WeaponHolderParent_2);
    m_Helmet = PutOn(wardrobe->GetHelmetEquipmentPrefab(m_HelmetID, hero), m_EquipmentParent);
    m_Armor = PutOn(wardrobe->GetArmorEquipmentPrefab(m_ArmorID, hero), m_EquipmentParent);
    if (m_WingID > 0) m_Wing = PutOn(wardrobe->GetWingPrefab(m_WingID), m_WingHolderParent, WING_ANGLES);
    // Checked apart from the id, because PutOn returns null for an empty template even when the id
    // is above 0.
    if (m_Wing) m_Wing->GetComponent<Wing>()->ShowEffect(false);
    m_Animator->Rebind();
}

// A part is forgotten as it goes back: its pool may hand it to another hero.
void UICharacter::Undress() {
    // Goes through pointers so that the members themselves are cleared; empty ones are skipped.
    for (Ref<Node>* part : {&m_Weapon1, &m_Weapon2, &m_Helmet, &m_Armor, &m_Wing}) {
        if (*part) SimplePool::Despawn(std::exchange(*part, nullptr));
    }
}

}  // namespace qv

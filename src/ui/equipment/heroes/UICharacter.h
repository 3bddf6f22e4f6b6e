#pragma once

#include <optional>
#include <string>

#include "core/kinds/CharacterType.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Node.h"

namespace qv {

class Animator;
class CharacterProfileData;

/// A hero's model in the menus, dressed in its equipment, which strikes a pose now and then.
class UICharacter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// Without a record the hero wears what it starts with.
    void Setup(CharacterType hero, const CharacterProfileData* record);
    /// Without a weapon it stays dressed as it is.
    void Setup(CharacterType hero, std::optional<EquipmentMiniData> weapon, EquipmentMiniData helmet,
               EquipmentMiniData armor, std::optional<EquipmentMiniData> wing);

    CharacterType m_CharacterType = CharacterType::NONE;
    Ref<Node> m_Weapon1, m_Weapon2, m_Helmet, m_Armor, m_Wing;
    int m_WeaponID = 0, m_HelmetID = 0, m_ArmorID = 0, m_WingID = 0;

private:
    static constexpr float USUAL_PAUSE = 10;

    void Undress();

    Ref<Animator> m_Animator;
    std::string m_ActiveTrigger1, m_ActiveTrigger2;
    float m_MaxActiveTime = USUAL_PAUSE;
    float m_ActiveTime = USUAL_PAUSE;
    int num = 1;
    Ref<Node> m_EquipmentParent, m_WingHolderParent, m_WeaponHolderParent_1, m_WeaponHolderParent_2;
};

}  // namespace qv

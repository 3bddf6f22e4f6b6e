/*
 * Builds the hero of a match from the profile, drives it from the joystick each frame and passes
 * other requests on to it. InitCharacter has to run before the methods that reach through
 * m_Character, because only OnUpdate checks that there is a hero. Revive goes through
 * InitCharacter again, so a reference to the hero taken earlier does not lead to the new one.
 */
#include "match/player/Player.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/couriers/Courier.h"
#include "combat/heroes/equipment/EquipmentManager.h"
#include "core/events/EventManager.h"
#include "core/pools/PrefabManager.h"
#include "core/utility/DeveloperKeys.h"
#include "data/GameData.h"
#include "data/equipment/OwnedEquipment.h"
#include "engine/ui/Joystick.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/hud/HeroHealthBar.h"

namespace qv {
namespace {

constexpr const char* JOYSTICK_NAME = "Movement";
constexpr float REVIVE_IMMUNITY_SECONDS = 2.5f;
constexpr int DEVELOPER_DRONE = 3;

}  // namespace

REGISTER_COMPONENT(Player);

void Player::Describe(Fields& fields) {
    fields("m_HeroHealthBar", m_HeroHealthBar);
    fields("isNewJoystick", isNewJoystick);
}

void Player::OnFirstFrame() {
    joystick = Joystick::Find(JOYSTICK_NAME);
}

void Player::OnUpdate() {
    if (!m_Character) return;
    const Vec2 axes = Joystick::AxesOf(JOYSTICK_NAME);
    // The stick's two axes lie on the ground plane: (0.5, -1) becomes the movement (0.5, 0, -1),
    // with no height.
    SendInputToCharcter({axes.x, 0, axes.y});
    if (DeveloperKeys::WasPressed("PageUp")) {
        EquipDroneByName(DEVELOPER_DRONE, "Drone_ChainLightning");
    }
}

const std::vector<Ref<Drone>>& Player::GetUsingDrones() const {
    // This is the hero's own list, not a copy, so it must not be kept across a Revive.
    return m_Character->m_Drones;
}

void Player::InitCharacter(int selectedCharacterID, Vec3 spawnPosition) {
    const auto profile = ProfileManager::MyProfile();
    const auto hero = profile->GetCharacterProfile(selectedCharacterID);
    const auto weapon = hero ? profile->GetWeaponByInventoryID(hero->wp) : nullptr;
    if (!weapon || !weapon->GetConfigData()) {
        throw DataError("the profile has no armed hero " + std::to_string(selectedCharacterID));
    }

    const Template prefab = PrefabManager::Instance()->GetCharacterPrefabByID(hero->cid);
    m_Character = prefab.Instantiate(spawnPosition, Euler(0, 0, 0))->GetComponent<Character>();
    m_Character->RegisterInScene();
    m_Character->InitCharacter(hero->lv, GameData::Instance()->GetCharacterDataConfig(selectedCharacterID));
    m_Character->InitWeapon(EquipmentManager::Instance()->GetWeaponEquipmentPrefab(weapon->did, weapon->rk), weapon,
                            *weapon->GetConfigData());
    m_Character->InitHelmet(profile->GetHelmetByInventoryID(hero->hlm));
    m_Character->InitArmor(profile->GetArmorByInventoryID(hero->arm));
    m_Character->InitWing(profile->GetWingByInventoryID(hero->wg));

    std::vector<SkillData> skills;
    // Copies each record, so the hero's list is separate from the profile's.
    for (const auto& skill : profile->sds) skills.push_back(*skill);
    m_Character->InitSkillData(std::move(skills));
    m_Character->InitEquipmentGear();
    m_Character->InitBonusStats();
    // Runs for a revived hero too, so the bar is set up with the new one and not the one released.
    if (m_HeroHealthBar) m_HeroHealthBar->Setup(m_Character);
}

void Player::InitCourier(const std::shared_ptr<CourierDataConfig>& cd) {
    m_Courier = m_Character->EquipCourier(cd);
}

// Replaces the hero instead of healing it. Whatever has to outlive the old one is read before
// Release, and put back once InitCharacter has built its successor from the profile, which knows
// nothing of this match.
void Player::Revive() {
    const Vec3 position = m_Character->Position();
    const int heroID = m_Character->GetCharacterDataConfig()->id;
    const int ingameLevel = m_Character->m_IngameLevel;
    // A copy, because the list itself belongs to the hero about to be released.
    const std::vector<Ref<Drone>> drones = m_Character->m_Drones;

    m_Character->Release();
    InitCharacter(heroID, position);
    m_Character->SetIngameLevel(ingameLevel);
    m_Character->SetImmunityTime(REVIVE_IMMUNITY_SECONDS);
    // The gear of this match is taken from the match data, so it does not depend on the old hero.
    for (const int gear : IngameManager::Instance()->GetMatchData()->gs) {
        m_Character->OnAddGear(*IngameManager::GetGear(gear));
    }
    for (const auto& drone : drones) m_Character->BindDrone(drone);
}

void Player::SetCharacterIngameLevel(int amount) {
    m_Character->SetIngameLevel(amount);
}

void Player::SetCharacterHPPer(int per) {
    m_Character->SetHPper(per);
}

void Player::SetCharacterShieldPer(int per) {
    m_Character->SetShieldPer(per);
}

void Player::SetCharacterPos(Vec3 pos) {
    m_Character->Self().SetPosition(pos);
    // The hero is moved first, since the courier's call is handed no position. A hero without a
    // courier is fine.
    if (m_Courier) m_Courier->SetPosition();
}

void Player::SendInputToCharcter(Vec3 movement) {
    m_Character->SetInputMovement(movement);
}

void Player::ShowHP() {
    if (m_HeroHealthBar) m_HeroHealthBar->Show();
}

void Player::EquipDrone(int droneID) {
    m_Character->EquipDrone(droneID);
    // Triggered after the hero has been given the drone, so listeners find the new state.
    EventManager::TriggerEvent(Event::UPDATE_DRONE_STATUS);
}

// Goes straight to the hero, without the event that EquipDrone triggers.
void Player::EquipDroneByName(int droneID, const std::string& droneName) {
    m_Character->EquipDrone(droneID, droneName);
}

}  // namespace qv

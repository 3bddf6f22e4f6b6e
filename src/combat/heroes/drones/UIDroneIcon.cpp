/*
 * Puts a drone's sprite and the badge of its type on two images.
 */
#include "combat/heroes/drones/UIDroneIcon.h"

#include "engine/ui/Image.h"

namespace qv {

REGISTER_COMPONENT(UIDroneIcon);

void UIDroneIcon::Describe(Fields& fields) {
    fields("m_ImageDrone", m_ImageDrone);
    fields("m_ImageDroneType", m_ImageDroneType);
    fields("m_SpriteDroneType", m_SpriteDroneType);
}

void UIDroneIcon::Setup(const std::string& sprite, DroneType droneType) {
    // `SUPPORT` takes entry 1 and any other type entry 0, so the order of the described sprites
    // matters.
    m_ImageDroneType->SetSprite(m_SpriteDroneType[droneType == DroneType::SUPPORT ? 1 : 0]);
    m_ImageDrone->SetSprite(sprite);
}

}  // namespace qv

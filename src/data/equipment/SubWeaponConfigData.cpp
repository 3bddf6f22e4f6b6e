/*
 * Registers the marker component, which has no data or behaviour of its own.
 */
#include "data/equipment/SubWeaponConfigData.h"

namespace qv {

REGISTER_COMPONENT(SubWeaponConfigData);

}  // namespace qv

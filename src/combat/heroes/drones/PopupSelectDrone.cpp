#include "combat/heroes/drones/PopupSelectDrone.h"

#include "combat/heroes/drones/UIDronePickup.h"
#include "data/GameData.h"
#include "match/IngameManager.h"
#include "match/player/Player.h"

namespace qv {

REGISTER_COMPONENT(PopupSelectDrone);

void PopupSelectDrone::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIDronePickup_1", m_UIDronePickup_1);
    fields("m_UIDronePickup_2", m_UIDronePickup_2);
}

void PopupSelectDrone::Setup(int droneID_1, int droneID_2) {
    const Ref<GameData> data = GameData::Instance();
    const Callback<int> onSelect{this, [this](int droneID) { OnSelectDrone(droneID); }};
    m_UIDronePickup_1->Setup(data->GetDroneConfigData(droneID_1), onSelect);
    m_UIDronePickup_2->Setup(data->GetDroneConfigData(droneID_2), onSelect);
}

void PopupSelectDrone::OnSelectDrone(int droneID) {
    if (const auto match = IngameManager::Instance()) match->GetPlayer()->EquipDrone(droneID);
    OnClose();
}

}  // namespace qv

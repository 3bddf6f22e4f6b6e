/*
 * Shows one drone on a card and reports its id when the button is clicked. The click is wired
 * once, on creation, and reads the stored data and callback only when it happens, so `Setup` can
 * be called again to offer another drone.
 */
#include "combat/heroes/drones/UIDronePickup.h"

#include "core/registries/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/shell/GUIManager.h"

namespace qv {
REGISTER_COMPONENT(UIDronePickup);

void UIDronePickup::Describe(Fields& fields) {
    fields("m_ButtonSelect", m_ButtonSelect);
    fields("m_ImageDrone", m_ImageDrone);
    fields("m_TextName", m_TextName);
    fields("m_TextDescription", m_TextDescription);
}

void UIDronePickup::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonSelect, this, &UIDronePickup::OnSelectDrone);
}

void UIDronePickup::Setup(const DroneDataConfig* data, Callback<int> onSelectDrone) {
    m_DataConfig = data;
    m_OnSelectDrone = std::move(onSelectDrone);
    // Null data leaves the old picture and texts standing, but a click then does nothing.
    if (!data) return;
    m_ImageDrone->SetSprite(SpriteManager::Instance()->GetDroneIconSprite(data->id));
    m_TextName->SetText(data->GetName());
    m_TextDescription->SetText(data->GetDescription());
}

void UIDronePickup::OnSelectDrone() {
    if (m_OnSelectDrone && m_DataConfig) m_OnSelectDrone(m_DataConfig->id);
}

}  // namespace qv

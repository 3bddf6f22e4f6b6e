#include "combat/heroes/drones/UIDronePickup.h"

#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

// The table names a drone by its number only; its name and description are texts counted from these.
constexpr int DRONE_NAME_TEXTS = 2960;
constexpr int DRONE_DESCRIPTION_TEXTS = 4200;

}  // namespace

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
    if (!data) return;
    const Ref<GameData> texts = GameData::Instance();
    m_ImageDrone->SetSprite(SpriteManager::Instance()->GetDroneIconSprite(data->id));
    const std::string name = texts->GetGameTextByID(DRONE_NAME_TEXTS + data->id);
    const std::string description = texts->GetGameTextByID(DRONE_DESCRIPTION_TEXTS + data->id);
    m_TextName->SetText(name.empty() ? data->GetName() : name);
    m_TextDescription->SetText(description.empty() ? data->GetDescription() : description);
}

void UIDronePickup::OnSelectDrone() {
    if (m_OnSelectDrone && m_DataConfig) m_OnSelectDrone(m_DataConfig->id);
}

}  // namespace qv

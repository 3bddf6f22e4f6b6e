#pragma once

#include "data/companions/DroneDataConfig.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;

/// One drone on offer: its picture, name and description, and the button that takes it.
class UIDronePickup final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(const DroneDataConfig* data, Callback<int> onSelectDrone);
    /// Nothing without a callback.
    void OnSelectDrone();

private:
    Ref<Button> m_ButtonSelect;
    Ref<Image> m_ImageDrone;
    Ref<Label> m_TextName;
    Ref<Label> m_TextDescription;
    const DroneDataConfig* m_DataConfig = nullptr;
    Callback<int> m_OnSelectDrone;
};

}  // namespace qv

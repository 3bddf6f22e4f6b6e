#pragma once

#include <array>
#include <string>

#include "data/companions/DroneDataConfig.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;

/// The picture of a drone with the badge of its kind.
class UIDroneIcon final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::string& sprite, DroneType droneType);

private:
    Ref<Image> m_ImageDrone;
    Ref<Image> m_ImageDroneType;
    /// The attack badge and the support badge.
    std::array<std::string, 2> m_SpriteDroneType;
};

}  // namespace qv

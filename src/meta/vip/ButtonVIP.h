#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;

/// The dashboard's badge of the player's VIP level.
class ButtonVIP final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { UpdateVipStatus(); }

    void UpdateVipStatus();

private:
    Ref<Image> m_VIPImage;
    /// One for each level from 0.
    std::vector<std::string> m_Sprites;
};

}  // namespace qv

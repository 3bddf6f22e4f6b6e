#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace qv {

class Achievement;

/// The notice that announces a completed achievement.
class UIIngameNotification final : public Component {
public:
    void SetupAchievement(std::shared_ptr<Achievement> achievement);
};

}  // namespace qv

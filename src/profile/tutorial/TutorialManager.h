#pragma once

#include <vector>

#include "core/managers/SingleInstance.h"
#include "engine/scene/Component.h"
#include "profile/tutorial/TutorialType.h"

namespace qv {

class TutorialElement;

/// Opens the pointer overlay on the control that is marked for a step. Each scene brings its own.
class TutorialManager final : public Component, public SingleInstance<TutorialManager> {
public:
    void OnCreate() override;

    /// Shows the step, unless it has been passed or nothing on screen is marked for it.
    void TryTriggerTutorial(TutorialType type);
    void LoadAllTutorial(TutorialType type);

private:
    std::vector<Ref<TutorialElement>> m_TutorialElements;
};

}  // namespace qv

#pragma once

#include "engine/scene/Component.h"
#include "profile/tutorial/TutorialType.h"

namespace qv {

/// Marks the button that a tutorial step points at.
class TutorialElement final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void PassTutorial();

    TutorialType m_TutorialID = TutorialType::Battle;
};

}  // namespace qv

/*
 * Ties a control to a tutorial step and offers an operation, "PassTutorial", that marks this step
 * as passed in the profile in use.
 */
#include "profile/tutorial/TutorialElement.h"

#include "engine/scene/Fields.h"
#include "profile/ProfileManager.h"

namespace qv {

REGISTER_COMPONENT(TutorialElement);

void TutorialElement::Describe(Fields& fields) {
    fields("m_TutorialID", m_TutorialID);
}

void TutorialElement::Expose(Operations& operations) {
    operations("PassTutorial", [this] { PassTutorial(); });
}

void TutorialElement::PassTutorial() {
    ProfileManager::MyProfile()->SetTutorialPassed(m_TutorialID);
}

}  // namespace qv

/*
 * Switches its node off as it is created unless developer keys are enabled then.
 */
#include "ui/shell/widgets/DeveloperOnly.h"

#include "core/utility/DeveloperKeys.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(DeveloperOnly);

void DeveloperOnly::OnCreate() {
    if (!DeveloperKeys::AreEnabled()) Self().SetActive(false);
}

}  // namespace qv

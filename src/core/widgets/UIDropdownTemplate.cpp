/*
 * Each time it is enabled, gives the node's Canvas and Lift, where present, the same very high
 * order, so the two agree.
 */
#include "core/widgets/UIDropdownTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Lift.h"

namespace qv {
namespace {

constexpr int TOPMOST_ORDER = 30000;

}  // namespace

REGISTER_COMPONENT(UIDropdownTemplate);

void UIDropdownTemplate::OnEnable() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->m_Order = TOPMOST_ORDER;
    if (const Ref<Lift> lift = GetComponent<Lift>()) lift->m_Order = TOPMOST_ORDER;
}

}  // namespace qv

/*
 * Writes the forward direction of m_Transform to the log on each update; that reference has to be
 * set.
 */
#include "dev/scripts/AxisTest.h"

#include "dev/scripts/DevText.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(AxisTest);

void AxisTest::Describe(Fields& fields) {
    fields("m_Transform", m_Transform);
}

void AxisTest::OnUpdate() {
    Log::Info("Axis forward {}", DevText::Of(m_Transform->Forward()));
}

}  // namespace qv

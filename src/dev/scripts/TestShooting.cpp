/*
 * Instantiates a row of bullets once, on the first frame, and names them by their index from CB_0
 * on.
 */
#include "dev/scripts/TestShooting.h"

#include "dev/scripts/DevText.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

constexpr float ACROSS = 90;

}  // namespace

REGISTER_COMPONENT(TestShooting);

void TestShooting::Describe(Fields& fields) {
    fields("m_BulletDistance", m_BulletDistance);
    fields("m_BulletAmount", m_BulletAmount);
    fields("m_BulletPrefab", m_BulletPrefab);
}

void TestShooting::OnFirstFrame() {
    const Vec3 forward = Self().Forward();
    Log::Info("Direct {}", DevText::Of(forward));
    const Vec3 side = Normalized(AngleAxis(ACROSS, Axis::UP) * forward);
    // Half the row's width lies on either side of the centre: 3 bullets 0.25 apart start at 0.25 *
    // (1 - 3) * 0.5 = -0.25 and end at 0.25.
    const Vec3 first = Position() + side * (m_BulletDistance * static_cast<float>(1 - m_BulletAmount) * 0.5f);
    for (int i = 0; i < m_BulletAmount; ++i) {
        const Ref<Node> bullet =
            m_BulletPrefab.Instantiate(first + side * m_BulletDistance * static_cast<float>(i), Quat(1, 0, 0, 0));
        bullet->SetName("CB_" + std::to_string(i));
    }
}

}  // namespace qv

/*
 * Keeps a running average of the frame time and rewrites the readout on each update, with a font
 * sized to the screen.
 */
#include "core/widgets/FPSMonitor.h"

#include <fmt/format.h>

#include <cmath>

#include "core/utility/DeveloperKeys.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr float SMOOTHING = 0.1f;
constexpr float SHARE_OF_SCREEN_HEIGHT = 0.02f;
constexpr float MILLISECONDS = 1000;

}  // namespace

REGISTER_COMPONENT(FPSMonitor);

void FPSMonitor::Describe(Fields& fields) {
    fields("m_Readout", m_Readout);
}

void FPSMonitor::OnCreate() {
    Self().SetActive(DeveloperKeys::AreEnabled());
}

void FPSMonitor::OnUpdate() {
    // Moves a tenth of the way to the newest frame: an average of 20 ms and a frame of 30 ms give
    // 21 ms.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * SMOOTHING;
    m_Readout->SetFontSize(std::floor(Canvas::ScreenRect().Size().y * SHARE_OF_SCREEN_HEIGHT));
    m_Readout->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * MILLISECONDS, 1 / deltaTime));
}

}  // namespace qv

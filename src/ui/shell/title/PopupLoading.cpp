/*
 * Shows a tip, the version and a bar that runs on time alone, not on loading progress. Setup draws
 * a random tip and keeps it in s_Tip; CarryOver repeats that tip with the bar already full, so
 * that a loading screen can go on from an earlier one without seeming to restart.
 */
#include "ui/shell/title/PopupLoading.h"

#include "data/GameData.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

constexpr float FILLS_PER_SECOND = 3;

}  // namespace

REGISTER_COMPONENT(PopupLoading);

void PopupLoading::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextTip", m_TextTip);
    fields("m_TextVersion", m_TextVersion);
    fields("m_Textloading", m_Textloading);
    fields("m_UIProgressBar", m_UIProgressBar);
}

void PopupLoading::OnCreate() {
    Init(true);
    IsAvoidBackKey = true;
    m_TextVersion->SetText("v" + Device::VersionName());
    SetTip("");
}

void PopupLoading::OnUpdate() {
    // From empty the bar is full after a third of a second, at 0.05 a frame when 60 frames make a
    // second.
    m_Progress = std::min(m_Progress + FILLS_PER_SECOND * Time::Delta(), 1.f);
    m_UIProgressBar->SetProgress(m_Progress);
}

void PopupLoading::Setup() {
    s_Tip = GameData::Instance()->GetRandomGameTip();
    SetTip(s_Tip);
}

void PopupLoading::CarryOver() {
    if (s_Tip.empty()) return Setup();
    SetTip(s_Tip);
    m_Progress = 1;
    m_UIProgressBar->SetProgress(m_Progress);
}

void PopupLoading::SetTip(const std::string& tip) {
    m_TextTip->SetText(tip);
}

}  // namespace qv

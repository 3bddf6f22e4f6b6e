/*
 * Runs the boot screen: the version text is set on creation, the first scene is requested on the
 * first frame, and two named operations later fade and destroy the node.
 */
#include "core/managers/LoadingStart.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(LoadingStart);

void LoadingStart::Describe(Fields& fields) {
    fields("m_TextVersion", m_TextVersion);
    fields("m_CanvasGroup", m_CanvasGroup);
}

void LoadingStart::Expose(Operations& operations) {
    operations("FadeOut", [this] { FadeOut(); });
    operations("OnDisappearAnimationDone", [this] { OnDisappearAnimationDone(); });
}

void LoadingStart::OnCreate() {
    m_TextVersion->SetText("v" + Device::VersionName());
}

void LoadingStart::OnFirstFrame() {
    // Needs a live `GUIManager` by the first frame.
    GUIManager::Instance()->LoadInitScene();
}

void LoadingStart::FadeOut() {
    Log::Info("Fade out");
    // Only fades the group to 0; the node stays until `OnDisappearAnimationDone` is called.
    UiTween::Fade(m_CanvasGroup, 0, FADE_SECONDS).SetEase(Ease::FLASH);
}

void LoadingStart::OnDisappearAnimationDone() {
    Self().Destroy();
}

}  // namespace qv

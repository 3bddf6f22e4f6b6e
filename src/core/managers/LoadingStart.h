#pragma once

#include "engine/scene/Component.h"

namespace qv {

class CanvasGroup;
class Label;

/// The boot screen: shows the version and has the managers' scene loaded. Its animation fades and removes it.
class LoadingStart final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void FadeOut();
    void OnDisappearAnimationDone();

private:
    Ref<Label> m_TextVersion;
    Ref<CanvasGroup> m_CanvasGroup;
};

}  // namespace qv

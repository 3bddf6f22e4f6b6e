#pragma once

#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Label;
class RectTransform;

enum class FillType { Timing = 0, Instance = 1 };

/// A bar whose fill is as wide as its progress, at once or by a tween.
class UIProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    /// `onFilled` runs when an animated fill ends, and never for an instant one.
    void SetProgress(float progress, Action onFilled = nullptr);
    void SetProgress2(float progress) { ResetProgress(progress); }
    void ResetProgress(float progress) { m_CurrentProgress = progress < 1 ? progress : 1; }
    void UpdateProgressBar(float progress);
    void SetNewDuration(float seconds) { duration = seconds; }
    void SetTextProgress(const std::string& text);

    float m_CurrentProgress = 0;

private:
    Ref<RectTransform> m_FullProgressBar, m_ProgressBar;
    Ref<Label> m_TextProgress;
    float m_MaxProgressSize = 0;
    FillType m_FillType = FillType::Instance;
    Action m_FillProgressCallback;
    float duration = 0.25f;
};

}  // namespace qv

#pragma once

#include <string>

#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class UIProgressBar;

/// Covers a scene change with a tip and a bar.
class PopupLoading final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { m_Progress = 0; }
    void OnUpdate() override;

    void Setup();
    void SetTip(const std::string& tip);
    /// Goes on where the popup of the scene before, now gone, left off: the same tip, and the bar full. From a scene
    /// that showed none, a tip of its own.
    void CarryOver();

private:
    /// The last tip set up, which outlives its scene's popup.
    static inline std::string s_Tip;

    Ref<Label> m_TextTip, m_TextVersion, m_Textloading;
    Ref<UIProgressBar> m_UIProgressBar;
    float m_Progress = 0;
};

}  // namespace qv

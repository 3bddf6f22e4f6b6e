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

private:
    Ref<Label> m_TextTip, m_TextVersion, m_Textloading;
    Ref<UIProgressBar> m_UIProgressBar;
    float m_Progress = 0;
};

}  // namespace qv

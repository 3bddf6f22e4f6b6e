#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Control.h"

namespace qv {

class Button;
class CanvasGroup;
class Label;

/// Picks one of a list of options, which are the buttons under `m_Options`: written in the template or set by code.
class Dropdown final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void SetOptions(const std::vector<std::string>& texts);
    int OptionCount() const;
    int Value() const { return m_Value; }
    void SetValue(int value, bool notify = true);
    bool IsOpen() const;

    Signal<int> m_OnValueChanged;

private:
    void OnClick() override { SetOpen(true); }
    void SetOpen(bool isOpen);
    void ListenToOptions();
    void ShowValue();
    void PlaceList();

    int m_Value = 0;
    Ref<Label> m_Caption;
    /// Faded out rather than deactivated while closed, so that the options' texts follow the language.
    Ref<CanvasGroup> m_Popup;
    Ref<Button> m_Outside;
    Ref<RectTransform> m_List;
    Ref<RectTransform> m_Options;
    Template m_OptionTemplate;
    float m_MaxListHeight = 760;
};

}  // namespace qv

#pragma once

#include "ui/shell/UICanvas.h"

namespace qv {

class Label;

/// Shows the junior or the senior privilege card, with its price and the days of daily rewards left on both.
class PopupPrivilegeCard final : public UICanvas {
public:
    static constexpr const char* JUNIOR_PRODUCT = "priority";
    static constexpr const char* SENIOR_PRODUCT = "super_priority";

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(bool isSenior);

    bool IsSenior = false;

private:
    Ref<Node> m_SeniorPanel, m_JuniorPanel;
    Ref<Label> m_TextSeniorPrice, m_TextJuniorPrice;
    Ref<Label> m_SeniorRemainingDays, m_JuniorRemainingDays;
};

}  // namespace qv

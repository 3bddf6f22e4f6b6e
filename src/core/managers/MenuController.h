#pragma once

#include "core/managers/SingleInstance.h"

namespace qv {

/// The main menu's page number and its input blocker.
class MenuController final : public Component, public SingleInstance<MenuController> {
public:
    /// The middle one of the five tabs.
    static constexpr int HOME_PAGE = 2;

    Ref<Node> PanelBlocklAll;
    int m_CurrentPageMenu = HOME_PAGE;

    void Describe(Fields& fields) override;
    void OnCreate() override { TakeOverInstance(Lifetime::SCENE); }

    void ShowBlock(bool show) { PanelBlocklAll->SetActive(show); }
    /// Matches are started by the mode screens, so there is nothing to do here.
    void StartGame() {}
};

}  // namespace qv

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/modes/GameMode.h"
#include "engine/scene/Node.h"

namespace qv {

class Image;
class UIProgressBar;
struct SceneLoad;

/// The title screen: waits for a tap or offers the interrupted match, then loads the next scene behind its own bar.
class PanelStartMenu final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void OnStart();
    void OnContinue();
    void OnCancelPreviousMatch();

private:
    /// To the mode's battle, or else to the main menu.
    void Leave(std::optional<GameMode> battle);
    Routine LoadScreen(std::optional<GameMode> battle);
    void ShowProgress(int percent);

    Ref<Image> m_ImageFade;
    Ref<Node> m_PanelLoading, m_PanelTapToStart, m_PanelContinue;
    Ref<UIProgressBar> m_UIProgressBar;
    std::shared_ptr<SceneLoad> async;
    std::string m_NextScene;
    bool IsTap = false;
    bool IsInPreviousMatch = true;
};

}  // namespace qv

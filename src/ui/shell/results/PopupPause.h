/*
 * Declares the pause popup, whose OnStartOpen and OnClose overrides form a pair: what the first
 * one stops, the second sets going again.
 */
#pragma once

#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class Toggle;

/// Stops the match for as long as it is open.
class PopupPause final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnStartOpen() override;
    void OnClose() override;

    void Setup();
    // Lifts both pauses but leaves the popup open; OnClose calls it after the base class has
    // closed.
    void OnResume();
    void OnHome();
    /// The developer's button.
    void Win();

    void OnChangeSound(bool isOn);
    void OnChangeMusic(bool isOn);
    void OnChangeVibrate(bool isOn);
    // These three copy the stored settings to the toggles, on Setup and after each change.
    void UpdateSoundButton();
    void UpdateMusicButton();
    void UpdateVibrateButton();

private:
    Ref<Button> m_ButtonResume, m_ButtonHome;
    Ref<Toggle> m_ButtonSound, m_ButtonMusic, m_ButtonVibrate;
    Ref<Label> m_TextLevel, m_TextRoom;
};

}  // namespace qv

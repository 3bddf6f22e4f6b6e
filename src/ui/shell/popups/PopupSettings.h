#pragma once

#include <string>
#include <vector>

#include "ui/shell/UICanvas.h"

namespace qv {

class Dropdown;
class Label;
class RectTransform;
class Toggle;

/// The player's switches, the language, the game account and the community page.
class PopupSettings final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void Setup();
    void UpdateSoundButton();
    void UpdateMusicButton();
    void UpdateVibrateButton();
    void OnSoundChange(bool isOn);
    void OnMusicChange(bool isOn);
    void OnVibrateChange(bool isOn);
    void OnLanguageChange();
    void UpdateFacebookButtonState();
    void OnLoginFB();
    void OnLogOutFB();
    void TurnOnLoading();
    void TurnOffLoading();
    void ShowConfirmNewAccountPopup();
    void OnOpenGroupCommunity();
    void OnOpenFanpage();

private:
    void SetAccountAction(int caption, void (PopupSettings::*action)());

    std::vector<std::string> m_StateSprites;
    Ref<Node> m_PanelLoading, m_PanelConfirm;
    Ref<Dropdown> m_DropdownLanguage;
    Ref<Node> m_DropdownLanguageTemplate;
    Ref<Toggle> m_ButtonSound, m_ButtonMusic, m_ButtonVibrate;
    Ref<Button> m_ButtonLoginFB, m_ButtonGroupCommunity;
    Ref<Label> m_LabelFBButton;
    Ref<RectTransform> m_LanguageContent;
};

/// Asks the player to rate the game in the app store.
class PopupRateGame final : public UICanvas {
public:
    static constexpr int NOT_ASKED = 0;
    static constexpr int WENT_TO_RATE = 1;
    static constexpr int DECLINED = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override {}

    void SetCallback(Action callback) { m_CloseCallback = std::move(callback); }
    void OnLater();
    void OnNo();
    void OnRate();
    static bool isGoodToShowPopupReview(bool) { return true; }

private:
    void RunCloseCallback();

    /// The game's page in the app store.
    std::string linkRate;
    Ref<Button> m_BtnNo, m_BtnYes;
    /// Its own, apart from the screen base's.
    Action m_CloseCallback;
};

/// Asks whether to quit the game. It is a panel of the title scene, not a registered screen.
class PopupExitGame final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnExit();
    void OnClose();

private:
    Ref<Button> m_BtnYes, m_BtnCancle;
    Ref<Label> m_TxtTitle, m_TxtInfo, m_TxtCancle, m_TxtYes;
};

}  // namespace qv

/*
 * Drives the settings screen, the rating request and the quit question. In the settings, Setup
 * must run before the screen is used: it copies the stored states into the controls and fills the
 * language list. A change then goes to GameManager, GameData or ProfileManager, which hold the
 * real state, and the switches are redrawn from there. The account button swaps both caption and
 * handler with the login state, and events raise or lower the loading panel. The rating popup
 * records the answer in the profile and runs a callback, while the quit panel is a plain component
 * that just hides itself.
 */
#include "ui/shell/popups/PopupSettings.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

// GameManager keeps the switches as numbers. The Update methods compare with 1, so a stored value
// other than 1 shows as off.
int StateOf(bool isOn) {
    return isOn ? 1 : 0;
}

}  // namespace

REGISTER_COMPONENT(PopupSettings);
REGISTER_COMPONENT(PopupRateGame);
REGISTER_COMPONENT(PopupExitGame);

void PopupSettings::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_StateSprites", m_StateSprites);
    fields("m_PanelLoading", m_PanelLoading);
    fields("m_PanelConfirm", m_PanelConfirm);
    fields("m_DropdownLanguage", m_DropdownLanguage);
    fields("m_DropdownLanguageTemplate", m_DropdownLanguageTemplate);
    fields("m_ButtonSound", m_ButtonSound);
    fields("m_ButtonMusic", m_ButtonMusic);
    fields("m_ButtonVibrate", m_ButtonVibrate);
    fields("m_ButtonLoginFB", m_ButtonLoginFB);
    fields("m_ButtonGroupCommunity", m_ButtonGroupCommunity);
    fields("m_LabelFBButton", m_LabelFBButton);
    fields("m_LanguageContent", m_LanguageContent);
}

void PopupSettings::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    // The language list and the fan page are reached through these named operations; the other
    // controls get their handlers in code.
    operations("OnLanguageChange", [this] { OnLanguageChange(); });
    operations("OnOpenFanpage", [this] { OnOpenFanpage(); });
}

void PopupSettings::OnCreate() {
    Init(false);
    m_ID = UIID::POPUP_SETTINGS;
    EventManager::StartListening(Event::TURN_ON_LOADING, this, &PopupSettings::TurnOnLoading);
    EventManager::StartListening(Event::TURN_OFF_LOADING, this, &PopupSettings::TurnOffLoading);
    // The account caption is set by code, so it has to be fetched again when the texts change.
    EventManager::StartListening(Event::UPDATE_TEXT, this, &PopupSettings::UpdateFacebookButtonState);
    EventManager::StartListening(Event::SHOW_CONFIRM_POPUP_NEW, this, &PopupSettings::ShowConfirmNewAccountPopup);
    m_ButtonSound->m_OnValueChanged.Add(this, [this](bool isOn) { OnSoundChange(isOn); });
    m_ButtonMusic->m_OnValueChanged.Add(this, [this](bool isOn) { OnMusicChange(isOn); });
    m_ButtonVibrate->m_OnValueChanged.Add(this, [this](bool isOn) { OnVibrateChange(isOn); });
    GUIManager::AddClickEvent2(m_ButtonGroupCommunity, {this, [this] { OnOpenGroupCommunity(); }});
}

void PopupSettings::OnFirstFrame() {
    UICanvas::OnFirstFrame();
}

void PopupSettings::Setup() {
    UpdateSoundButton();
    UpdateMusicButton();
    UpdateVibrateButton();
    UpdateFacebookButtonState();

    const auto& languages = GameData::Instance()->GetLanguageList();
    std::vector<std::string> names;
    names.reserve(languages.size());
    // Names keep the order of the language list, because OnLanguageChange uses the dropdown's
    // index directly as an index into that list.
    for (const LanguageInfo& language : languages) names.push_back(language.name);
    m_DropdownLanguage->SetOptions(names);
    // The iterator's distance from the start is the option number: the third language gives 2. A
    // current language that is not listed, or an empty list, gives 0.
    const auto current = std::ranges::find(languages, GameData::GetCurrentLanguage(), &LanguageInfo::languageID);
    m_DropdownLanguage->SetValue(current == languages.end() ? 0 : static_cast<int>(current - languages.begin()), false);
    // Clears a loading panel and a back key hold that may remain from an earlier login.
    TurnOffLoading();
}

void PopupSettings::UpdateSoundButton() {
    m_ButtonSound->SetOn(GameManager::GetSoundState() == 1, false);
}

void PopupSettings::UpdateMusicButton() {
    m_ButtonMusic->SetOn(GameManager::GetMusicState() == 1, false);
}

void PopupSettings::UpdateVibrateButton() {
    m_ButtonVibrate->SetOn(GameManager::GetVibrateState() == 1, false);
}

void PopupSettings::OnSoundChange(bool isOn) {
    GameManager::SetSoundState(StateOf(isOn));
    // Reads the state back from GameManager, so the switch shows what was stored and not merely
    // what was pressed. Music and vibration work the same way.
    UpdateSoundButton();
}

void PopupSettings::OnMusicChange(bool isOn) {
    GameManager::SetMusicState(StateOf(isOn));
    UpdateMusicButton();
}

void PopupSettings::OnVibrateChange(bool isOn) {
    GameManager::SetVibrateState(StateOf(isOn));
    UpdateVibrateButton();
}

void PopupSettings::OnLanguageChange() {
    const auto& languages = GameData::Instance()->GetLanguageList();
    const int index = m_DropdownLanguage->Value();
    // The index must fit the list: with five languages, 0 to 4 pass, while -1 and 5 leave the
    // texts as they are.
    if (index < 0 || index >= std::ssize(languages)) return;
    GameData::Instance()->LoadGameText(languages[index].languageID);
}

void PopupSettings::SetAccountAction(int caption, void (PopupSettings::*action)()) {
    m_LabelFBButton->SetText(GameData::Instance()->GetGameTextByID(caption));
    // This runs again on each refresh, so the old handler must go before the new one is added;
    // otherwise one press could run sign-in and sign-out together. It clears the whole click list,
    // so a handler added to this button elsewhere is lost too.
    m_ButtonLoginFB->m_OnClick.Clear();
    GUIManager::AddClickEvent(m_ButtonLoginFB, this, action);
}

void PopupSettings::UpdateFacebookButtonState() {
    if (ProfileManager::IsFacebookLogin()) {
        SetAccountAction(Text::SIGN_OUT, &PopupSettings::OnLogOutFB);
    } else {
        SetAccountAction(Text::SIGN_IN, &PopupSettings::OnLoginFB);
    }
}

void PopupSettings::OnLoginFB() {
    TurnOnLoading();
    // The callback just refreshes the button. The loading panel is lowered by TURN_OFF_LOADING or
    // by the next Setup.
    ProfileManager::Instance()->LoginFB({this, [this] { UpdateFacebookButtonState(); }});
}

void PopupSettings::OnLogOutFB() {
    ProfileManager::Instance()->LogoutFB();
    // Goes straight to the sign-in state without asking IsFacebookLogin again.
    SetAccountAction(Text::SIGN_IN, &PopupSettings::OnLoginFB);
}

void PopupSettings::TurnOnLoading() {
    m_PanelLoading->SetActive(true);
    // The hold lives in the shared GUIManager, not in this popup, so it has to be paired with a
    // TurnOffLoading.
    GUIManager::Instance()->HoldBackkey(true);
}

void PopupSettings::TurnOffLoading() {
    m_PanelLoading->SetActive(false);
    GUIManager::Instance()->HoldBackkey(false);
}

void PopupSettings::ShowConfirmNewAccountPopup() {
    m_PanelConfirm->SetActive(true);
}

void PopupSettings::OnOpenGroupCommunity() {
    Engine::Get<Device>().OpenAddress(Engine::Get<Settings>().communityPage);
}

void PopupSettings::OnOpenFanpage() {
    Engine::Get<Device>().OpenAddress(Engine::Get<Settings>().communityPage);
}

void PopupRateGame::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_BtnNo", m_BtnNo);
    fields("m_BtnYes", m_BtnYes);
}

void PopupRateGame::OnCreate() {
    m_ID = UIID::POPUP_RATE;
    Init(false);
    // Read once at creation; OnRate opens this copy, not the current setting.
    linkRate = Engine::Get<Settings>().storePage;
    GUIManager::AddClickEvent(m_BtnNo, this, &PopupRateGame::OnNo);
    GUIManager::AddClickEvent(m_BtnYes, this, &PopupRateGame::OnRate);
    GUIManager::AddClickEvent(m_ButtonClose, this, &PopupRateGame::OnLater);
}

// By value: the action may ask for the popup again.
void PopupRateGame::RunCloseCallback() {
    const Action callback = m_CloseCallback;
    callback();
}

void PopupRateGame::OnLater() {
    if (IsClosing) return;
    // No rating state is written for this choice, so the profile keeps the one it had.
    RunCloseCallback();
    OnClose();
}

void PopupRateGame::OnNo() {
    if (IsClosing) return;
    // Stored before the callback runs, so code called from there already sees DECLINED.
    ProfileManager::MyProfile()->SetRateGameState(DECLINED);
    RunCloseCallback();
    OnClose();
}

void PopupRateGame::OnRate() {
    if (IsClosing) return;
    ProfileManager::MyProfile()->SetRateGameState(WENT_TO_RATE);
    RunCloseCallback();
    Engine::Get<Device>().OpenAddress(linkRate);
}

void PopupExitGame::Describe(Fields& fields) {
    // The base here is Component, not UICanvas, so this class lists its fields without the shared
    // canvas ones.
    fields("m_BtnYes", m_BtnYes);
    fields("m_BtnCancle", m_BtnCancle);
    fields("m_TxtTitle", m_TxtTitle);
    fields("m_TxtInfo", m_TxtInfo);
    fields("m_TxtCancle", m_TxtCancle);
    fields("m_TxtYes", m_TxtYes);
}

void PopupExitGame::OnCreate() {
    GUIManager::AddClickEvent(m_BtnYes, this, &PopupExitGame::OnExit);
    GUIManager::AddClickEvent(m_BtnCancle, this, &PopupExitGame::OnClose);
}

void PopupExitGame::OnFirstFrame() {
    const Ref<GameData> data = GameData::Instance();
    // The texts are fetched on the first frame alone; a language loaded later does not reach them
    // through this class.
    m_TxtTitle->SetText(data->GetGameTextByID(Text::QUIT_GAME_TITLE));
    m_TxtInfo->SetText(data->GetGameTextByID(Text::QUIT_GAME_QUESTION));
    m_TxtCancle->SetText(data->GetGameTextByID(Text::QUIT_GAME_CANCEL));
    m_TxtYes->SetText(data->GetGameTextByID(Text::YES));
}

void PopupExitGame::OnExit() {
    Engine::RequestQuit();
}

void PopupExitGame::OnClose() {
    // Hiding is all that closing means here: the panel and its handlers remain, and it can be made
    // active again.
    Self().SetActive(false);
}

}  // namespace qv

/*
 * Holds the match still while the player looks at progress and settings. Opening pauses the game
 * and the match, and closing resumes both, so the two calls must stay paired. Setup writes the
 * labels for the current mode and brings the three toggles in line with the stored settings. A
 * toggle's change is stored first and then read back into the button.
 */
#include "ui/shell/results/PopupPause.h"

#include "data/GameData.h"
#include "engine/render/flat/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "match/IngameManager.h"
#include "profile/match/MatchData.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {

REGISTER_COMPONENT(PopupPause);

void PopupPause::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonResume", m_ButtonResume);
    fields("m_ButtonHome", m_ButtonHome);
    fields("m_ButtonSound", m_ButtonSound);
    fields("m_ButtonMusic", m_ButtonMusic);
    fields("m_ButtonVibrate", m_ButtonVibrate);
    fields("m_TextLevel", m_TextLevel);
    fields("m_TextRoom", m_TextRoom);
}

void PopupPause::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("Win", [this] { Win(); });
}

void PopupPause::OnCreate() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonHome, this, &PopupPause::OnHome);
    // Wired to OnClose and not to OnResume, which would set the match going with the popup still
    // open.
    GUIManager::AddClickEvent(m_ButtonResume, this, &PopupPause::OnClose);
    m_ButtonSound->m_OnValueChanged.Add(this, [this](bool isOn) { OnChangeSound(isOn); });
    m_ButtonMusic->m_OnValueChanged.Add(this, [this](bool isOn) { OnChangeMusic(isOn); });
    m_ButtonVibrate->m_OnValueChanged.Add(this, [this](bool isOn) { OnChangeVibrate(isOn); });
}

// Not in the enable hook: opened again while it still fades out, it has never been disabled.
void PopupPause::OnStartOpen() {
    UICanvas::OnStartOpen();
    // Two separate pauses, one for the game and one for the match; OnResume has to lift both.
    GameManager::PauseGame();
    IngameManager::Instance()->Pause();
}

void PopupPause::Setup() {
    const Ref<GameData> data = GameData::Instance();
    const Ref<IngameManager> match = IngameManager::Instance();
    const GameMode mode = GameManager::Instance()->GetGameMode();
    // The fallback for modes that set nothing of their own below, which includes the boss fight.
    // It is text and not a number because the campaign puts its room progress here.
    std::string room = std::to_string(match->m_CurrentEndlessStateCount);
    if (mode == GameMode::ENDLESS) {
        m_TextLevel->SetText(data->GetGameTextByID(Text::ENDLESS_MODE));
    } else if (mode == GameMode::CAMPAIGN) {
        // The level being played: the selected one has moved on after a first pass, and a replay is of an earlier one.
        m_TextLevel->SetText(fmt::format("{} {} - {}", data->GetGameTextByID(Text::LEVEL), match->GetCurrentLevel(),
                                         ToCapitals(data->GetLevelDifficultyName(match->GetMatchData()->df))));
        room = match->GetCurrentRoomProgress();
    } else if (mode == GameMode::TOWER) {
        // As the match's own counter does: the tower has no endless stages.
        room = std::to_string(match->m_CurrentTowerFloor);
    }
    // The same word for a stage stands in front in each mode; only the value behind it differs.
    m_TextRoom->SetText(fmt::format("{} {}", data->GetGameTextByID(Text::STAGE), room));
    UpdateSoundButton();
    UpdateMusicButton();
    UpdateVibrateButton();
}

void PopupPause::OnClose() {
    // Resuming belongs to closing itself, so whatever closes the popup through OnClose also lifts
    // the pauses.
    UICanvas::OnClose();
    OnResume();
}

void PopupPause::OnResume() {
    GameManager::ResumeGame();
    IngameManager::Instance()->Resume();
}

void PopupPause::OnHome() {
    // The match is marked as done before the scene changes. This path does not go through OnClose,
    // so nothing here sets the match going again.
    IngameManager::Instance()->SetMatchDone(true);
    GameManager::Instance()->ChangeToMainMenu();
}

// The win screen's buttons come on the game's clock, which must run again.
void PopupPause::Win() {
    OnClose();
    IngameManager::Instance()->WinLevel();
}

void PopupPause::OnChangeSound(bool isOn) {
    // Settings are kept as 1 for on and 0 for off; any value but 1 shows as off.
    GameManager::SetSoundState(isOn ? 1 : 0);
    UpdateSoundButton();
}

void PopupPause::OnChangeMusic(bool isOn) {
    GameManager::SetMusicState(isOn ? 1 : 0);
    UpdateMusicButton();
}

void PopupPause::OnChangeVibrate(bool isOn) {
    GameManager::SetVibrateState(isOn ? 1 : 0);
    UpdateVibrateButton();
}

void PopupPause::UpdateSoundButton() {
    // Taken from the stored setting and not from the toggle's own report, so the button shows what
    // was really kept.
    m_ButtonSound->SetOn(GameManager::GetSoundState() == 1, false);
}

void PopupPause::UpdateMusicButton() {
    m_ButtonMusic->SetOn(GameManager::GetMusicState() == 1, false);
}

void PopupPause::UpdateVibrateButton() {
    m_ButtonVibrate->SetOn(GameManager::GetVibrateState() == 1, false);
}

}  // namespace qv

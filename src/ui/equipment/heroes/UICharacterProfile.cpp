/*
 * Shows a hero's avatar, name, level and experience from the profile, and can replay a level-up
 * after a match. Setup shows the present standing and turns the replay off. SetupEndGame first
 * shows a full bar with the level from the match; when the card is then enabled, OnEnable starts
 * PlayLevelUp, which moves it on to the standing in the profile. For the replay, SetupEndGame
 * therefore has to run before the card is enabled.
 */
#include "ui/equipment/heroes/UICharacterProfile.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "match/IngameManager.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr float BAR_SECONDS = 1;
constexpr float PAUSE_SECONDS = 1;
constexpr float FLASH_SECONDS = 0.3f;
constexpr float STAMP_SECONDS = 0.5f;
constexpr float STAMP_SCALE = 5;

}  // namespace

REGISTER_COMPONENT(UICharacterProfile);

void UICharacterProfile::Describe(Fields& fields) {
    fields("m_ImageAvatar", m_ImageAvatar);
    fields("m_TextLevel", m_TextLevel);
    fields("m_TextCharacterName", m_TextCharacterName);
    fields("m_UIEXPProgress", m_UIEXPProgress);
    fields("m_HightLightProgress", m_HightLightProgress);
}

void UICharacterProfile::OnEnable() {
    if (!IsInGame || !IsLevelUp) return;
    Log::Info(" onenable new level");
    StartRoutine(PlayLevelUp());
}

void UICharacterProfile::OnFirstFrame() {
    EventManager::StartListening(Event::UPDATE_EXP, this, [this] {
        // Experience updates that arrive before a hero has been set are ignored.
        if (m_CharacterType != CharacterType::NONE) Setup(m_CharacterType);
    });
}

void UICharacterProfile::Setup(CharacterType hero) {
    IsInGame = false;
    ShowHero(hero);
    ShowStanding(CurrentStanding());
}

void UICharacterProfile::SetupEndGame(CharacterType hero, bool isLevelUp) {
    IsLevelUp = isLevelUp;
    IsInGame = true;
    m_UIEXPProgress->SetNewDuration(BAR_SECONDS);
    ShowHero(hero);
    Standing standing = CurrentStanding();
    if (isLevelUp) {
        // Overrides what the profile says, so the card shows the state before the step up until
        // PlayLevelUp replaces it.
        standing.progress = 1;
        standing.level = IngameManager::Instance()->m_CharLevel;
        if (const auto record = Profile().GetCharacterProfile(hero))
            standing.caption = record->GetCurrentEXPProgressString2();
    }
    ShowStanding(standing);
    Log::Info("{}", isLevelUp ? " new level" : "No new level");
}

UICharacterProfile::Standing UICharacterProfile::CurrentStanding() const {
    const auto record = Profile().GetCharacterProfile(m_CharacterType);
    // A hero without a record counts as level 1 with no experience: if level 2 needs 100, the
    // caption reads "0/100".
    if (!record) return {0, "0/" + ToText(GameData::Instance()->GetLevelRequireEXP(2)), 1};
    return {record->GetCurrentEXPProgress(), record->GetCurrentEXPProgressString(), record->lv};
}

void UICharacterProfile::ShowHero(CharacterType hero) {
    m_CharacterType = hero;
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(hero));
    m_TextCharacterName->SetText(GameData::GetCharacterName(hero));
}

void UICharacterProfile::ShowStanding(const Standing& standing) {
    m_UIEXPProgress->SetProgress(standing.progress);
    m_UIEXPProgress->SetTextProgress(standing.caption);
    m_TextLevel->SetText(ToText(standing.level));
}

Routine UICharacterProfile::PlayLevelUp() {
    // Read once before the first wait, so the bar, caption and level shown later belong to the
    // same standing.
    const Standing reached = CurrentStanding();
    co_await Seconds(PAUSE_SECONDS);
    UiTween::Fade(m_HightLightProgress, 1, FLASH_SECONDS);
    co_await Seconds(FLASH_SECONDS);
    UiTween::Fade(m_HightLightProgress, 0, FLASH_SECONDS);
    co_await Seconds(FLASH_SECONDS);
    co_await Seconds(PAUSE_SECONDS);

    // Reached after 1 + 0.3 + 0.3 + 1 = 2.6 seconds, when the highlight has faded in and out
    // again.
    m_UIEXPProgress->SetProgress(reached.progress);
    m_UIEXPProgress->SetTextProgress(reached.caption);
    Tween::Scale(m_TextLevel->GetNode(), 0, STAMP_SECONDS);
    // Longer than the 0.5 second shrink, so the old number is gone before its text changes.
    co_await Seconds(PAUSE_SECONDS);

    m_TextLevel->SetText(ToText(reached.level));
    // The new number starts at five times its size and shrinks to normal, like a stamp coming
    // down; the whole replay takes 2.6 + 1 + 0.5 = 4.1 seconds.
    m_TextLevel->Self().SetLocalScale(STAMP_SCALE);
    Tween::Scale(m_TextLevel->GetNode(), 1, STAMP_SECONDS);
}

}  // namespace qv

/*
 * Plays music through one audio source and all effects through another. On the first frame it
 * subscribes to the two setting events, applies both settings and starts the menu music. PlayBGM
 * then swaps the clip, loop and volume of the music source as the game moves on. A setting that is
 * off sets its source's volume to 0; clicks, shots and PlayEffect are not even started then.
 */
#include "core/registries/SoundManager.h"

#include "core/events/EventManager.h"
#include "core/utility/DeveloperKeys.h"
#include "engine/audio/AudioSource.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float MENU_MUSIC_VOLUME = 0.3f;
constexpr float MENU_EFFECT_VOLUME = 0.5f;
// In a match the music is louder than in the menu and the effects are quieter.
constexpr float MATCH_MUSIC_VOLUME = 0.5f;
constexpr float MATCH_EFFECT_VOLUME = 0.2f;
constexpr int SETTING_ON = 1;

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Fields& fields) {
    fields("m_BGM", m_BGM);
    fields("m_IngameShootingFx", m_IngameShootingFx);
    fields("m_BodyImpack", m_BodyImpack);
    fields("m_MetalImpack", m_MetalImpack);
    fields("m_StoneImpack", m_StoneImpack);
    fields("m_OtherImpack", m_OtherImpack);
    fields("m_ClipBGMMenu", m_ClipBGMMenu);
    fields("m_ClipBGMInGame", m_ClipBGMInGame);
    fields("m_ClipBGMInGameBoss", m_ClipBGMInGameBoss);
    fields("m_ClipBGMInGameVictory", m_ClipBGMInGameVictory);
    fields("m_ClipBGMInGameDefeat", m_ClipBGMInGameDefeat);
    fields("m_ButtonClick", m_ButtonClick);
    fields("m_LarzShoot", m_LarzShoot);
    fields("m_AdaShoot", m_AdaShoot);
    fields("m_HankShoot", m_HankShoot);
    fields("m_FenrirShoot", m_FenrirShoot);
    fields("m_PowerPick", m_PowerPick);
    fields("m_GoldPick", m_GoldPick);
    fields("m_HealthPick", m_HealthPick);
    fields("m_SkillPick", m_SkillPick);
    fields("m_Male", m_Male);
    fields("m_FeMale", m_FeMale);
    fields("m_EffectReward", m_EffectReward);
    fields("m_EffectOpenChest", m_EffectOpenChest);
    fields("m_EffectPassRoom", m_EffectPassRoom);
}

void SoundManager::OnCreate() {
    ClaimInstance();
}

void SoundManager::OnFirstFrame() {
    // Both handlers read the current setting themselves, so the events need carry no value, and
    // the direct calls below apply the settings stored before this frame.
    EventManager::StartListening(Event::MUSIC_CHANGE, this, &SoundManager::OnMusicChange);
    EventManager::StartListening(Event::SOUND_CHANGE, this, &SoundManager::OnSoundChange);
    OnMusicChange();
    OnSoundChange();
    PlayBGM(BGMType::MENU);
}

void SoundManager::OnUpdate() {
    if (DeveloperKeys::IsHeld("Delete")) PauseBGM();
    if (DeveloperKeys::IsHeld("PageDown")) PlayBGM(BGMType::INGAME);
}

bool SoundManager::IsSoundOn() {
    // The state is a number, and anything but SETTING_ON counts as off.
    return GameManager::GetSoundState() == SETTING_ON;
}

bool SoundManager::IsMusicOn() {
    return GameManager::GetMusicState() == SETTING_ON;
}

void SoundManager::OnMusicChange() {
    SetMusicVolume(MENU_MUSIC_VOLUME);
}

void SoundManager::OnSoundChange() {
    SetEffectVolume(MENU_EFFECT_VOLUME);
}

void SoundManager::PlayBGM(BGMType type) {
    switch (type) {
        case BGMType::INGAME: SetTrack(m_ClipBGMInGame, MATCH_MUSIC_VOLUME, MATCH_EFFECT_VOLUME); break;
        case BGMType::INGAME_BOSS: SetTrack(m_ClipBGMInGameBoss, MATCH_MUSIC_VOLUME, MATCH_EFFECT_VOLUME); break;
        case BGMType::MENU: SetTrack(m_ClipBGMMenu, MENU_MUSIC_VOLUME, MENU_EFFECT_VOLUME); break;
        // The two jingles leave the effect volume as the track before them set it.
        case BGMType::VICTORY: SetJingle(m_ClipBGMInGameVictory); break;
        case BGMType::DEFEAT: SetJingle(m_ClipBGMInGameDefeat); break;
    }
    m_BGM->Play();
}

void SoundManager::PauseBGM() {
    // With music off there is nothing to silence, so the track is left running at volume 0.
    if (IsMusicOn() && !IsLockSound) m_BGM->Pause();
}

void SoundManager::ResumeBGM() {
    // Does not ask for the music setting: with music off the track resumes, but at volume 0.
    if (!m_BGM->IsPlaying()) m_BGM->Play();
}

// Every click sounds the same, wherever it happens; both arguments are ignored.
void SoundManager::PlayButtonClick(ClickType /*type*/, Vec3 /*position*/) {
    PlayIfAudible(m_ButtonClick);
}

void SoundManager::PlayEffect(PlayEffectType type) {
    switch (type) {
        case PlayEffectType::OPEN_CHEST: return PlayIfAudible(m_EffectOpenChest);
        case PlayEffectType::OPEN_REWAWRD: return PlayIfAudible(m_EffectReward);
        case PlayEffectType::PASS_ROOM: return PlayIfAudible(m_EffectPassRoom);
    }
}

void SoundManager::Shoot(CharacterType type) {
    switch (type) {
        case CharacterType::LARZ: return PlayIfAudible(m_LarzShoot);
        case CharacterType::HANK: return PlayIfAudible(m_HankShoot);
        case CharacterType::FENRIR: return PlayIfAudible(m_FenrirShoot);
        case CharacterType::ADA: return PlayIfAudible(m_AdaShoot);
        // A hero without a clip of its own shoots silently.
        default: return;
    }
}

// These clips do not pass through PlayIfAudible. With sound off they still start, and only the
// source's volume of 0 keeps them unheard. PickUpItem and Dead work the same way.
void SoundManager::Impack(ObjectMaterialType type) {
    switch (type) {
        case ObjectMaterialType::BODY: return PlayAnyOf(m_BodyImpack);
        case ObjectMaterialType::METAL: return PlayAnyOf(m_MetalImpack);
        case ObjectMaterialType::STONE: return PlayAnyOf(m_StoneImpack);
        case ObjectMaterialType::OTHER: return PlayAnyOf(m_OtherImpack);
        default: return;
    }
}

void SoundManager::PickUpItem(IngameItemType type) {
    switch (type) {
        case IngameItemType::HEALTH: return m_IngameShootingFx->PlayOneShot(m_HealthPick);
        case IngameItemType::POWER: return m_IngameShootingFx->PlayOneShot(m_PowerPick);
        // Gold, food and gadium share one clip.
        case IngameItemType::GOLD:
        case IngameItemType::FOOD:
        case IngameItemType::GADIUM: return m_IngameShootingFx->PlayOneShot(m_GoldPick);
        case IngameItemType::GEAR: return m_IngameShootingFx->PlayOneShot(m_SkillPick);
        default: return;
    }
}

void SoundManager::Dead(CharacterType type) {
    switch (type) {
        // Three heroes share one voice, and ADA has the other. Any other type dies without a
        // sound.
        case CharacterType::LARZ:
        case CharacterType::HANK:
        case CharacterType::FENRIR: return m_IngameShootingFx->PlayOneShot(m_Male);
        case CharacterType::ADA: return m_IngameShootingFx->PlayOneShot(m_FeMale);
        default: return;
    }
}

void SoundManager::SetTrack(const std::string& clip, float musicVolume, float effectVolume) {
    SetMusicVolume(musicVolume);
    SetEffectVolume(effectVolume);
    m_BGM->SetClip(clip);
    // Set each time, because a jingle played earlier on the same source has turned looping off.
    m_BGM->SetLoop(true);
}

void SoundManager::SetJingle(const std::string& clip) {
    SetMusicVolume(MATCH_MUSIC_VOLUME);
    m_BGM->SetClip(clip);
    // A jingle plays once, and no track follows by itself: the next PlayBGM call has to start one.
    m_BGM->SetLoop(false);
}

void SoundManager::PlayIfAudible(const std::string& clip) {
    if (IsSoundOn() && !IsLockSound) m_IngameShootingFx->PlayOneShot(clip);
}

void SoundManager::PlayAnyOf(const std::vector<std::string>& clips) {
    // Draws an index from 0 up to the list's size, which is itself not a valid index. The list
    // must hold at least one clip, since at throws for any index into an empty one.
    m_IngameShootingFx->PlayOneShot(clips.at(m_Variety.Range(0, static_cast<int>(clips.size()))));
}

void SoundManager::SetMusicVolume(float volume) {
    // Turning music off mutes the track without stopping it, so turning it on again is heard from
    // wherever the track has got to.
    m_BGM->SetVolume(IsMusicOn() ? volume : 0);
}

void SoundManager::SetEffectVolume(float volume) {
    // The volume belongs to the source, so this sets the level of all effects at once.
    m_IngameShootingFx->SetVolume(IsSoundOn() ? volume : 0);
}

}  // namespace qv

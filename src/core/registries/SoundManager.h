/*
 * Declares the component that the rest of the game asks for sounds by kind, so that callers need
 * no clip names. The clips are strings filled through Describe, and the two sources play them.
 * Callers reach it through Instance(), which is empty until OnCreate has claimed it.
 */
#pragma once

#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/kinds/IngameItemType.h"
#include "core/kinds/ObjectMaterialType.h"
#include "core/kinds/SoundKinds.h"
#include "core/managers/SingleInstance.h"
#include "engine/scene/Random.h"

namespace qv {

class AudioSource;

/// Plays all music and effects by their kind, within the player's two sound settings.
class SoundManager final : public Component, public SingleInstance<SoundManager> {
public:
    Ref<AudioSource> m_BGM;
    /// Plays every effect, not only shots.
    Ref<AudioSource> m_IngameShootingFx;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Static, so the settings can be asked for before the manager exists.
    static bool IsSoundOn();
    static bool IsMusicOn();
    // Handlers of the setting events, which OnFirstFrame also calls directly.
    void OnMusicChange();
    void OnSoundChange();

    void PlayBGM(BGMType type);
    void PauseBGM();
    /// Plays again the track that PauseBGM stopped; one that plays already goes on.
    void ResumeBGM();
    void PlayButtonClick(ClickType type = ClickType::Click, Vec3 position = Vec3(0));
    void PlayEffect(PlayEffectType type);
    void Shoot(CharacterType type);
    void Impack(ObjectMaterialType type);
    void PickUpItem(IngameItemType type);
    void Dead(CharacterType type);

private:
    // A track loops and sets both volumes; a jingle plays once and sets only the music's.
    void SetTrack(const std::string& clip, float musicVolume, float effectVolume);
    void SetJingle(const std::string& clip);
    void PlayIfAudible(const std::string& clip);
    void PlayAnyOf(const std::vector<std::string>& clips);
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    // One clip is drawn at random per impact, so each list needs at least one.
    std::vector<std::string> m_BodyImpack, m_MetalImpack, m_StoneImpack, m_OtherImpack;
    std::string m_ClipBGMMenu, m_ClipBGMInGame, m_ClipBGMInGameBoss, m_ClipBGMInGameVictory, m_ClipBGMInGameDefeat;
    std::string m_ButtonClick;
    std::string m_LarzShoot, m_AdaShoot, m_HankShoot, m_FenrirShoot;
    std::string m_PowerPick, m_GoldPick, m_HealthPick, m_SkillPick;
    std::string m_Male, m_FeMale;
    std::string m_EffectReward, m_EffectOpenChest, m_EffectPassRoom;
    bool IsLockSound = false;
    RandomStream m_Variety;
};

}  // namespace qv

/*
 * Checks that the sound and sprite registries turn game kinds into the right clips, volumes and
 * picture names. The sound tests build the real SoundManager template and read the outcome from
 * its music and effects sources. The sprite test registers pictures under chosen names and then
 * asks for them by item, stat, level or rarity.
 */
#include "CoreTest.h"
#include "core/registries/SoundManager.h"
#include "core/registries/SpriteManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/flat/Sprites.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

class Sound : public CoreTest {
protected:
    // The members are in place before this body, so the manager gets one frame before a test looks
    // at it.
    Sound() { Step(); }

    Ref<SoundManager> m_Sound = Template::Require("managers/SoundManager").Make<SoundManager>();
    // The references are bound through `m_Sound`, which must therefore stay declared above them.
    AudioSource& m_Music = *m_Sound->m_BGM;
    AudioSource& m_Effects = *m_Sound->m_IngameShootingFx;
};

TEST_F(Sound, PlaysEachTrackAtItsLevelsWithinTheSettings) {
    EXPECT_EQ(m_Music.Clip(), "music/menu");
    m_Sound->PlayBGM(BGMType::INGAME_BOSS);
    EXPECT_EQ(Vec2(m_Music.Volume(), m_Effects.Volume()), Vec2(0.5f, 0.2f));
    EXPECT_TRUE(m_Music.Loops());

    // Switching sound off silences the effects and also moves the playing boss track from 0.5 to
    // 0.3. A shot then leaves no one-shot behind.
    GameManager::SetSoundState(0);
    EXPECT_EQ(Vec2(m_Music.Volume(), m_Effects.Volume()), Vec2(0.3f, 0));
    m_Sound->Shoot(CharacterType::ADA);
    EXPECT_EQ(m_Effects.LastOneShot(), "");

    GameManager::SetMusicState(0);
    m_Sound->PlayBGM(BGMType::VICTORY);
    // With music off, a track still starts and plays, at volume 0. The victory track, unlike the
    // boss track, does not loop.
    EXPECT_TRUE(m_Music.IsPlaying() && !m_Music.Loops());
    EXPECT_EQ(m_Music.Volume(), 0);
}

TEST_F(Sound, PicksEffectsByKind) {
    m_Sound->PickUpItem(IngameItemType::GADIUM);
    m_Sound->PickUpItem(IngameItemType::RECIPE);
    // No check follows the metal hit directly: that "pick_gold" is still the last one-shot shows
    // that the hit did not replace it.
    m_Sound->Impack(ObjectMaterialType::METAL2);
    EXPECT_EQ(m_Effects.LastOneShot(), "pick_gold");
    m_Sound->Impack(ObjectMaterialType::STONE);
    EXPECT_TRUE(m_Effects.LastOneShot().starts_with("impact_stone"));
}

TEST_F(Sound, ObeysItsKeysForDevelopersOnly) {
    Engine::Get<Input>().PressKey("Delete");
    Step();
    EXPECT_TRUE(m_Music.IsPlaying());
    // The key is not pressed again: the press that was ignored a step earlier takes effect once
    // the developer setting is on.
    Engine::Get<Settings>().developer = true;
    Step();
    EXPECT_FALSE(m_Music.IsPlaying());
}

using SpriteRegistry = CoreTest;

TEST_F(SpriteRegistry, FindsPicturesByTheNamingRules) {
    for (const char* name : {"ico-weapon-907_2", "ico-wing-905", "ico-item-epic-box", "img-stat-move-speed",
                             "ico-vip-10", "img-gear-border-common", "ico-courier-01"}) {
        // The pictures share one image, since the look-ups are checked by name alone.
        ASSERT_TRUE(Engine::Get<Sprites>().AddPicture(name, Assets::ReadText("icons/dot.png")));
    }
    const auto sprites = Template::Require("managers/SpriteManager").Make<SpriteManager>();
    EXPECT_EQ(sprites->GetEquipmentItemSprite(907, ItemType::WEAPON, 2), "ico-weapon-907_2");
    // The weapon's name carries the 2 as a suffix, whereas the wing is found without its 4. Gold
    // is no equipment and gives an empty name.
    EXPECT_EQ(sprites->GetEquipmentItemSprite(905, ItemType::WING, 4), "ico-wing-905");
    EXPECT_EQ(sprites->GetEquipmentItemSprite(1, ItemType::GOLD, 1), "");
    EXPECT_EQ(sprites->GetItemSprite(ItemType::GOLD), "gold");
    EXPECT_EQ(sprites->GetItemSprite(ItemType::EPIC_BOX), "ico-item-epic-box");
    EXPECT_EQ(sprites->GetStatSprite(StatType::MOVE_SPEED), "img-stat-move-speed");
    EXPECT_EQ(sprites->GetStatSprite(StatType::NONE), "");
    // Numbers without a picture of their own still get one: VIP level 11 shows 10, and courier 77
    // shows 01.
    EXPECT_EQ(sprites->GetVIPSprite(11), "ico-vip-10");
    EXPECT_EQ(sprites->GetGearBorderSprite(Rarity{}), "img-gear-border-common");
    EXPECT_EQ(sprites->GetCourierItemSprite(77), "ico-courier-01");
}

}  // namespace
}  // namespace qv

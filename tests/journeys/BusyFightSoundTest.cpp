#include <gmock/gmock.h>

#include "core/registries/SoundManager.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Wav.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr size_t FRAME_SAMPLES = SAMPLE_RATE / Harness::FRAME_RATE;
/// Every this many frames every hero fires and every surface is hit at once, on top of what the fight itself plays.
constexpr int VOLLEY_FRAMES = 4;
/// What the limiter holds the output to; a wrapped sum would reach far beyond.
constexpr float CEILING = 0.95f;
/// Left for a listener in the build folder.
constexpr const char* RECORDING = "busy-fight.wav";

void FireVolley(SoundManager& sounds) {
    for (const CharacterType hero :
         {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR, CharacterType::ADA}) {
        sounds.Shoot(hero);
    }
    for (const ObjectMaterialType surface :
         {ObjectMaterialType::BODY, ObjectMaterialType::METAL, ObjectMaterialType::STONE, ObjectMaterialType::OTHER}) {
        sounds.Impack(surface);
    }
    sounds.PickUpItem(IngameItemType::GOLD);
    sounds.PickUpItem(IngameItemType::GEAR);
}

float Loudness(std::span<const StereoSample> samples) {
    double sum = 0;
    for (const StereoSample& sample : samples) sum += glm::dot(sample, sample) / 2;
    return static_cast<float>(std::sqrt(sum / std::max<size_t>(samples.size(), 1)));
}

class BusyFightSound : public testing::Test {
protected:
    BusyFightSound() {
        SeedFixtureProfile(m_Game, "veteran");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        Engine::Get<Mixer>().OpenOffline();
        StartBattle(m_Game, {.number = 5});
        m_Game.SetBot(true);
    }

    /// Plays on, mixing each frame as the device would ask for it, and answers what was heard.
    std::span<const StereoSample> Record(int seconds, bool withVolleys) {
        const size_t start = m_Recording.size();
        for (int frame = 0; frame < seconds * Harness::FRAME_RATE; ++frame) {
            if (withVolleys && frame % VOLLEY_FRAMES == 0) FireVolley(*SoundManager::Instance());
            m_Game.Step();
            m_Recording.resize(m_Recording.size() + FRAME_SAMPLES);
            Engine::Get<Mixer>().Render(std::span(m_Recording).last(FRAME_SAMPLES));
        }
        return std::span(m_Recording).subspan(start);
    }

    Harness m_Game;
    std::vector<StereoSample> m_Recording;
};

TEST_F(BusyFightSound, IsLimitedRatherThanClipped) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    ASSERT_TRUE(sounds->m_BGM->IsPlaying());
    const float musicAlone = Loudness(Record(4, false));
    EXPECT_GT(musicAlone, 0.02f) << "the fight's music is silent";

    // At the game's own levels, and then with both sources turned all the way up.
    const float atGameLevels = PeakOf(Record(12, true));
    sounds->m_BGM->SetVolume(1);
    sounds->m_IngameShootingFx->SetVolume(1);
    const float atFullVolume = PeakOf(Record(8, true));
    EXPECT_TRUE(WriteWav(RECORDING, m_Recording));

    RecordProperty("peakAtGameLevels", std::to_string(atGameLevels));
    RecordProperty("peakAtFullVolume", std::to_string(atFullVolume));
    EXPECT_LE(atGameLevels, CEILING + 1e-4f);
    EXPECT_LE(atFullVolume, CEILING + 1e-4f);
    // The limiter holds the sum at its ceiling instead of letting it wrap or crushing it into silence.
    EXPECT_GT(atFullVolume, 0.9f * CEILING);
    EXPECT_GT(atGameLevels, 0.3f);
}

}  // namespace
}  // namespace qv

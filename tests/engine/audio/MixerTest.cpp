/*
 * Checks the sound chain from score to speaker without a sound device. The `Audio` tests play
 * named sounds through two sources and pull the mix out of an offline mixer, slice by slice, so
 * each `Render` goes on where the last one stopped. The `Synthesiser` tests turn short JSON scores
 * straight into samples and measure pitch, level and timing there.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synthesiser.h"
#include "engine/audio/Wav.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

using Samples = std::vector<StereoSample>;

// Reads the score with "organ" as its sole instrument. Full sustain holds a note level until it
// ends, and its 0.2 s release is the tail that the tests below look for.
Samples Synthesised(const char* description) {
    const Instruments instruments{{"organ", {Tone{.sustain = 1, .release = 0.2f}}}};
    return Synthesise(Score::Read(Json::Parse(description), instruments));
}

class Audio : public EngineTest {
protected:
    Audio() { m_Mixer.OpenOffline(); }

    Samples Render(float seconds) {
        // The length of the buffer sets how far the mixer moves on: half a second takes half of
        // `SAMPLE_RATE` samples.
        Samples samples(seconds * SAMPLE_RATE);
        m_Mixer.Render(samples);
        return samples;
    }

    Mixer& m_Mixer = Engine::Get<Mixer>();
    Ref<AudioSource> m_Music = Node::Create("Music")->AddComponent<AudioSource>();
    Ref<AudioSource> m_Effects = Node::Create("Effects")->AddComponent<AudioSource>();
};

TEST_F(Audio, ABusyMixIsLoudButNeverClips) {
    m_Music->SetClip("music/victory");
    m_Music->Play();
    const std::vector<std::string> names = SoundBank().Names();
    float peak = 0;
    for (int frame = 0; frame < 90; ++frame) {
        for (const std::string& name : names) {
            // One-shots started in each of the 90 frames pile up on those still sounding. The
            // lower bound on the peak shows that the mix really is loud, so that staying below 1
            // means something.
            if (!name.starts_with("music/")) m_Effects->PlayOneShot(name);
        }
        peak = std::max(peak, PeakOf(Render(FRAME)));
    }
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1);
}

TEST_F(Audio, ASourceLoopsPausesAndMutesWhatIsAlreadyPlaying) {
    m_Music->SetClip("click");
    for (const bool loops : {false, true}) {
        m_Music->SetLoop(loops);
        m_Music->Play();
        EXPECT_GT(PeakOf(Render(0.5f)), 0.1f);
        // The click is over within the first half second, so sound in the second half can only
        // come from looping.
        EXPECT_EQ(PeakOf(Render(0.5f)) > 0, loops);
    }
    m_Music->Pause();
    m_Effects->PlayOneShot("reward");
    EXPECT_GT(PeakOf(Render(0.1f)), 0.1f);
    m_Effects->SetVolume(0);
    // This slice is thrown away: it gives the new volume time to take hold before exact silence is
    // asked for. The paused music would break that silence too.
    Render(0.02f);
    EXPECT_EQ(PeakOf(Render(0.5f)), 0);

    const ExpectedFaults faults;
    m_Effects->PlayOneShot("kazoo");
    EXPECT_THAT(faults.lines, testing::ElementsAre(testing::HasSubstr("kazoo")));
}

TEST_F(Audio, EveryLoopIsLongAndSeamlessAndEveryOtherSoundHasSoftEdges) {
    SoundBank bank;
    int loops = 0;
    for (const std::string& name : bank.Names()) {
        SCOPED_TRACE(name);
        const Score& score = bank.Find(name)->score;
        const Samples samples = Synthesise(score);
        EXPECT_NEAR(PeakOf(samples), score.peak, 1e-3f);
        if (score.loopSeconds == 0) {
            EXPECT_LT(PeakOf({{samples.front(), samples.back()}}), 0.01f);
            continue;
        }
        ++loops;
        EXPECT_GE(samples.size(), 30u * SAMPLE_RATE);
        float largestStep = 0;
        // The steps within the last hundredth of a second show how far neighbouring samples lie
        // apart there. A jump from the last sample back to the first that is no larger does not
        // stand out.
        for (size_t i = samples.size() - SAMPLE_RATE / 100; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, Distance(samples[i], samples[i - 1]));
        }
        const float join = Distance(samples.back(), samples.front());
        RecordProperty(name + " join", fmt::format("{:.4f} (largest step near the end {:.4f})", join, largestStep));
        EXPECT_LE(join, largestStep);
    }
    // Without this count the loop checks would also pass on a bank with no loops. It changes with
    // each loop added or removed.
    EXPECT_EQ(loops, 3);
}

TEST(Synthesiser, PlaysNotesAndChordTonesAtTheirPitchAndTime) {
    // At tempo 60 each beat lasts a second: A3 sounds in second 0 and is held through second 1,
    // second 2 rests, and second 3 plays the fifth of F# minor, C#, at 554 Hz.
    const Samples samples =
        Synthesised(R"({"tempo": 60, "chords": "F#m", "parts": [{"instrument": "organ", "bars": ["A3 - . 5"]}]})");
    const auto cyclesIn = [&](int second) {
        int cycles = 0;
        // Each cycle rises through zero once, so the count over one second is the pitch in hertz,
        // give or take a cycle cut at the edges.
        for (int i = second * SAMPLE_RATE + 1; i < (second + 1) * SAMPLE_RATE; ++i) {
            cycles += samples[i - 1].x < 0 && samples[i].x >= 0;
        }
        return cycles;
    };
    EXPECT_NEAR(cyclesIn(1), 220, 1);
    EXPECT_LT(PeakOf(std::span(samples).subspan(2.9 * SAMPLE_RATE, 1000)), 0.03f);
    EXPECT_NEAR(cyclesIn(3), 554, 2);
}

TEST(Synthesiser, ALoopsLastNoteRingsOnIntoItsStart) {
    // Four beats fill 2 seconds, so A4 starts at 1.5 and ends with the loop. Its release has to
    // wrap round to the first samples, which are therefore about as loud as the last.
    const Samples samples = Synthesised(R"({"loop": true, "parts": [{"instrument": "organ", "bars": [". . . A4"]}]})");
    ASSERT_EQ(samples.size(), 2u * SAMPLE_RATE);
    EXPECT_NEAR(PeakOf(std::span(samples).first(200)), PeakOf(std::span(samples).last(200)), 0.03f);
    EXPECT_GT(PeakOf(std::span(samples).first(200)), 0.3f);
}

TEST(Synthesiser, NamesTheMistakeInAScore) {
    for (const auto& [description, problem] : {
             std::pair(R"({"parts": [{"instrument": "harp", "bars": ["A4"]}]})", "parts[0]: no instrument \"harp\""),
             {R"({"parts": [{"instrument": "organ", "bars": ["H4"]}]})", "\"H4\" is no note"},
             {R"({"parts": [{"instrument": "organ", "bars": ["5"]}]})", "needs chords"},
             {R"({"tones": [{"decay": 0}]})", "must be above 0"},
         }) {
        EXPECT_THAT([&] { Synthesised(description); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace qv

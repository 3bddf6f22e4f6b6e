/*
 * Names of sounds held in the game's data are looked up in the sound bank, then the bank's effects
 * are synthesised and compared pair by pair. The names come from the fields that the SoundManager
 * template describes and from the drones' shot sounds. A new clip field of the manager is checked
 * only once CLIP_FIELDS lists it.
 */
#include <gmock/gmock.h>

#include "combat/heroes/drones/Drone.h"
#include "core/registries/SoundManager.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synthesiser.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

/// What the sound manager plays: the five tracks, and every effect by its kind.
constexpr const char* CLIP_FIELDS[] = {
    "m_ClipBGMMenu",
    "m_ClipBGMInGame",
    "m_ClipBGMInGameBoss",
    "m_ClipBGMInGameVictory",
    "m_ClipBGMInGameDefeat",
    "m_BodyImpack",
    "m_MetalImpack",
    "m_StoneImpack",
    "m_OtherImpack",
    "m_ButtonClick",
    "m_LarzShoot",
    "m_AdaShoot",
    "m_HankShoot",
    "m_FenrirShoot",
    "m_PowerPick",
    "m_GoldPick",
    "m_HealthPick",
    "m_SkillPick",
    "m_Male",
    "m_FeMale",
    "m_EffectReward",
    "m_EffectOpenChest",
    "m_EffectPassRoom",
};

// A field holds one name or a list of them. Any other value gives an empty list, which the caller
// reports as a failure.
std::vector<std::string> NamesIn(const Json& value) {
    if (value.IsString()) return {value.AsString()};
    std::vector<std::string> names;
    if (value.IsArray()) {
        for (const Json& item : value.Items()) names.push_back(item.AsString());
    }
    return names;
}

TEST(SoundContent, EverySoundThatTheGameNamesIsDescribed) {
    Engine engine;
    SoundBank bank;
    // The manager writes its fields out as JSON, so the test can look them up by the names in
    // CLIP_FIELDS.
    Fields fields(DataContext{});
    Template::Require("managers/SoundManager").Read<SoundManager>()->Describe(fields);
    const Json named = fields.TakeWritten();
    for (const char* field : CLIP_FIELDS) {
        SCOPED_TRACE(field);
        const Json* value = named.Find(field);
        ASSERT_TRUE(value);
        const std::vector<std::string> names = NamesIn(*value);
        EXPECT_THAT(names, testing::Not(testing::IsEmpty()));
        for (const std::string& name : names) EXPECT_TRUE(bank.Find(name)) << "no sound \"" << name << '"';
    }
    // The three tracks of the menu and the fights loop; the two of a match's end are played once.
    for (const auto& [field, loops] : {std::pair("m_ClipBGMMenu", true),
                                       {"m_ClipBGMInGame", true},
                                       {"m_ClipBGMInGameBoss", true},
                                       {"m_ClipBGMInGameVictory", false},
                                       {"m_ClipBGMInGameDefeat", false}}) {
        // The loop above has stopped the test if one of these fields is absent, so the lookup
        // finds a value here. A track is a single name, not a list.
        const Sound* track = bank.Find(named[field].AsString());
        ASSERT_TRUE(track) << field;
        EXPECT_EQ(track->score.loopSeconds > 0, loops) << field;
    }

    int drones = 0;
    for (const Template& drone : Template::InFolder("drones")) {
        const Ref<Drone> kind = drone.Read<Drone>();
        if (!kind) continue;
        ++drones;
        // A drone may leave its shot sound empty; only a name that is given has to exist.
        EXPECT_TRUE(kind->m_ShotSound.empty() || bank.Find(kind->m_ShotSound))
            << drone.Name() << ": no sound \"" << kind->m_ShotSound << '"';
    }
    EXPECT_GT(drones, 0);
    EXPECT_TRUE(bank.Find("drone_chosen"));
}

/// How alike two sounds are, from -1 to 1, over the length of the shorter.
double Likeness(const std::vector<StereoSample>& a, const std::vector<StereoSample>& b) {
    // The sum of products is divided by both sounds' energies, so loudness drops out: a sound
    // against itself at double volume gives 2E / sqrt(E * 4E) = 1. Samples are compared at the
    // same index, with no search for a shift in time.
    double both = 0, first = 0, second = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        both += glm::dot(a[i], b[i]);
        first += glm::dot(a[i], a[i]);
        second += glm::dot(b[i], b[i]);
    }
    // The small term keeps silence or an empty sound from dividing by zero; the likeness is then
    // 0.
    return both / std::sqrt(first * second + 1e-12);
}

// Variants of one hit may be alike; no effect may be another's copy.
TEST(SoundContent, NoTwoEffectsSoundTheSame) {
    constexpr double COPY = 0.9;
    Engine engine;
    SoundBank bank;
    std::vector<std::pair<std::string, std::vector<StereoSample>>> effects;
    for (const std::string& name : bank.Names()) {
        // Each effect is synthesised once, before the pairs are formed, and music is left out.
        if (!name.starts_with("music/")) effects.emplace_back(name, Synthesise(bank.Find(name)->score));
    }
    for (size_t i = 0; i < effects.size(); ++i) {
        // Starting past i takes each pair once and never sets a sound against itself, which would
        // score 1.
        for (size_t j = i + 1; j < effects.size(); ++j) {
            EXPECT_LT(Likeness(effects[i].second, effects[j].second), COPY)
                << effects[i].first << " and " << effects[j].first;
        }
    }
}

}  // namespace
}  // namespace qv

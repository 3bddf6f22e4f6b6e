/*
 * Checks what the profile writes to the store and what it makes of a text it finds there: the
 * fixed format, restarts, migration, repair of bad values and the timing of saves. Most tests lay
 * a text in the store before the game starts, let the load work on it, then look at the live
 * profile through Profile() or at the written text through Saved(). The two can differ, since a
 * routine save may wait for its cooldown. An interrupted match has a text of its own under "mdt".
 */
#include <mutex>
#include <thread>

#include "engine/platform/Background.h"
#include "profile/ProfileTest.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/adverts/AdsQuest.h"
#include "profile/mail/Mail.h"
#include "profile/quests/DailyQuest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

using namespace testing;
using Saving = ProfileTest;

// Joins the keys in the order the object holds them, so a comparison checks the order of the
// fields as well as their names.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.Members()) keys += (keys.empty() ? "" : " ") + member.key;
    return keys;
}

TEST_F(Saving, ANewPlayerIsSavedWholeInTheFixedFormat) {
    // No frame runs here, so the text read next is the one written while the game started.
    Start();
    const Json saved = Saved();
    EXPECT_EQ(
        KeysOf(saved),
        "v cc ic nivt lv sldc slv cot cod tk tkb hwr har hhr hwgr onb oeb tuw tuh tua tuwg tcw tch tca tcwg nb eb "
        "lb lbk prw prm prq wb tut ra vp dst vrwd cor mls ucpd eqi CoA LvA cf RG rcp CDGI cm CaDG CSR STL bp SID "
        "SSPID SIDL OLT COLR elq dlq SSTRU JSTRU LBT ET AG ER EL WTHEL TWH pcrw spcrw ml ugrd wld sltb td cu cce "
        "fw ga fa sa aqe aqn aqg mpc rf sp sds fbid fbnm fbc plrRank stlvl nelh helh elrw io tt dt ebo");
    EXPECT_TRUE(saved["cod"].IsNull());
    EXPECT_EQ(saved["ucpd"].Dump(), R"([{"cid":1,"lv":1,"exp":0,"wp":1,"arm":3,"hlm":2,"wg":-1}])");
    EXPECT_EQ(saved["sds"].Dump(), R"([{"id":11,"p":0},{"id":21,"p":0},{"id":31,"p":0}])");
    EXPECT_EQ(saved["cu"].Dump(), R"([{"id":1,"lv":1}])");
    EXPECT_EQ(saved["TWH"].Dump(), R"({"BPT":0,"PT":2,"TWME":1,"TWMH":1})");
    EXPECT_EQ(saved["ET"].Dump(), R"({"ta":150,"mv":100,"cv":100,"dv":100,"ltc":"03/04/2026 10:00:00","tta":0,)"
                                  R"("kv":"ket","kt":"LastTimeAddket","etn":"ket","fetn":""})");
    EXPECT_EQ(saved["dlq"].At(0).Dump(),
              R"({"tid":22,"tn":1,"cld":0,"did":0,"icd":false,"rw":{"itc":null,"it":1,"am":50,"rc":null,"k":1,"i2":0,)"
              R"("i3":0,"i4":0,"i5":0,"sp":null,"iD":0,"iR":0,"iK":0},"sid":0,"qif":{"id":7,"desFormatTextID":48},)"
              R"("id":7,"rk":0,"sp":[],"iud":0,"r":3})");
    EXPECT_EQ(saved["STL"].Dump(), R"(["starterpack1"])");
    for (const auto& [key, value] : {std::pair{"sldc", 1}, {"cm", 1}, {"cce", 1}, {"mpc", 999}, {"rf", 1}, {"td", 0}}) {
        EXPECT_EQ(saved[key].AsInt(), value) << key;
    }
    EXPECT_EQ(KeysOf(Json::Parse(Stored().GetString("mdt"))),
              "gm w lv st ste df edf tdf e isN rv plt stt inl isd hp shd dg cb its eqs gs");
}

/// The saved form without what a restart changes by design.
Json Lasting(Json saved) {
    // The argument is a copy, so the caller's object stays whole. Only the nested field is erased
    // from a quest or a timer, and a change in the rest of it still shows.
    for (const char* key : {"tt", "cot"}) saved.Erase(key);
    for (Json::Member& member : saved.Members()) {
        if (member.value.Find("tta")) member.value.Erase("tta");
    }
    for (Json& quest : saved.Slot("elq").Items()) quest.Erase("sid");
    for (Json& quest : saved.Slot("dlq").Items()) quest.Slot("rw").Erase("k");
    return saved;
}

TEST_F(Saving, ARestartFindsEveryProfileUnchanged) {
    for (const std::string fixture : {"", "midgame", "veteran"}) {
        Reinstall();
        if (!fixture.empty()) SeedFixtureProfile(*m_Game, fixture);
        Play();
        EXPECT_FALSE(Profile()->WasRepaired()) << fixture;
        // With false the save is written without waiting for the cooldown, so the text matches the
        // profile at this moment.
        Profile()->SaveDataToLocal(false);
        const Json before = Lasting(Saved());
        Restart();
        Profile()->SaveDataToLocal(false);
        const Json after = Lasting(Saved());
        // Going key by key lets a failure name the fixture and the field instead of printing two
        // whole profiles.
        for (const auto& [key, value] : before.Members()) EXPECT_EQ(after[key].Dump(), value.Dump()) << fixture << key;
    }
}

TEST_F(Saving, UnusedKeysComeBackAndUnknownOnesAreSkipped) {
    PlayWith(R"({"v": 7, "OLT": "kept", "COLR": [3, 1], "fbc": 2, "io": 1, "later": {"a": [1]}})");
    Restart();
    const Json saved = Saved();
    // The four known keys return with their values, while "later" was not written again and so
    // reads as null.
    EXPECT_EQ(Json::MakeArray({saved["v"], saved["OLT"], saved["COLR"], saved["fbc"], saved["later"]}).Dump(),
              R"([7,"kept",[3,1],2,null])");
    EXPECT_TRUE(Profile()->IsOverride());
}

TEST_F(Saving, OnlyRoutineSavesWaitForTheCooldown) {
    Play();
    Profile()->AddGem(1);
    Profile()->SaveDataToLocal(true);
    // The gem is in the profile, but the save made at the start still holds back this routine one.
    EXPECT_EQ(Saved()["cc"].AsInt(), 0);
    m_Game->Wait(5.1);
    Profile()->SaveDataToLocal(true);
    EXPECT_EQ(Saved()["cc"].AsInt(), 1);

    Profile()->AddGem(1);
    // The cooldown has just begun again with the save above, so only a save that ignores it can
    // bring the count to 2.
    m_Game->SetMinimised(true);
    EXPECT_EQ(Saved()["cc"].AsInt(), 2);
    Profile()->AddGem(1);
    Restart();
    EXPECT_EQ(Profile()->GetGem(), 3);
}

// Loading saves once, and that text is written on another thread: it is kept a frame later, with the profile as it
// stood at that step, and never over a text kept after it was asked for.
TEST_F(Saving, TheSaveMadeWhileLoadingKeepsTheProfileAsItStoodThenAndNoLaterText) {
    // The rank is capped by a later step of the load, after the save.
    Json saved = FixtureProfile("midgame");
    Json& piece = saved.Slot("eqi").Items().at(0);
    // A rank above the cap marks the moment: a text made at the load's save still shows it, one
    // made later shows MAX_RANK.
    piece.Set("rk", EquipmentItemData::MAX_RANK + 4);
    // With the fixture's other pieces, each saved field is away from its default somewhere, and a piece has two gears.
    piece.Set("rv", 250);
    piece.Set("lc", 1);
    piece.Set("gs", Json::Parse(R"([{"i": 1, "l": 3}, {"i": 5, "l": 7}])"));
    const int id = piece["id"].AsInt();
    // Looks the piece up by id, not by place, and gives -1 for a profile that lacks it.
    const auto rankOf = [id](const Json& profile) {
        for (const Json& item : profile["eqi"].Items()) {
            if (item["id"].AsInt() == id) return item["rk"].AsInt();
        }
        return -1;
    };
    SeedProfile(*m_Game, saved);
    Play();
    EXPECT_EQ(rankOf(Saved()), EquipmentItemData::MAX_RANK + 4);
    // The live profile has been capped by now, though the kept text above has not. The pieces are
    // wrapped in an object again below because rankOf() looks under "eqi".
    Json pieces = Json::Parse(Profile()->ToJsonString())["eqi"];
    EXPECT_EQ(rankOf(Json::MakeObject({{"eqi", pieces}})), EquipmentItemData::MAX_RANK);
    // Otherwise the pieces are written as the profile itself writes them.
    pieces.Items().at(0).Set("rk", EquipmentItemData::MAX_RANK + 4);
    EXPECT_EQ(Saved()["eqi"], pieces);

    Reinstall();
    SeedProfile(*m_Game, saved);
    Start();
    // After one frame a newer save is made, and two more frames give the load's text time to
    // arrive. One more gem and a capped rank show that the newer text stayed.
    m_Game->Step();
    Profile()->AddGem(1);
    ProfileManager::Instance()->SaveData(false);
    m_Game->Step(2);
    EXPECT_EQ(Saved()["cc"].AsInt(), saved["cc"].AsInt() + 1);
    EXPECT_EQ(rankOf(Saved()), EquipmentItemData::MAX_RANK);
}

/// Counts its copies, and notes the thread that lets go of each one that was not moved from.
class Tracked {
public:
    // Shared by the test and the tracked object, so it can still be read once the object is gone.
    // The mutex guards both fields, as the object may be let go on another thread.
    struct Trace {
        std::mutex mutex;
        int copies = 0;
        std::vector<std::thread::id> freedOn;
    };
    explicit Tracked(std::shared_ptr<Trace> trace) : m_Trace(std::move(trace)) {}
    Tracked(const Tracked& other) : m_Trace(other.m_Trace) {
        const std::lock_guard lock(m_Trace->mutex);
        ++m_Trace->copies;
    }
    // The source is left with no trace, so its destructor notes nothing and only the last holder
    // counts as freed.
    Tracked(Tracked&& other) noexcept : m_Trace(std::exchange(other.m_Trace, nullptr)) {}
    // With no assignment, a trace passes from one object to another only through the two
    // constructors above, where a copy is counted.
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() {
        if (!m_Trace) return;
        // The guard unlocks when the body ends, before m_Trace is destroyed, so the mutex outlives
        // its lock even if this was the last owner.
        const std::lock_guard lock(m_Trace->mutex);
        m_Trace->freedOn.push_back(std::this_thread::get_id());
    }

private:
    std::shared_ptr<Trace> m_Trace;
};

// What the save's text is written from is a copy of every piece: it is made once, on the main thread, and let go on
// the worker, not copied again nor freed in a frame.
TEST_F(Saving, TheCopyThatTheLoadsSaveWritesFromIsLetGoOnTheWorker) {
    Start();
    const auto trace = std::make_shared<Tracked::Trace>();
    ProfileManager::SaveDataTextLater([tracked = Tracked(trace)] { return std::string(); });
    // The worker must be done before the frames run; the frames then give the main thread its
    // chance to free something, which the checks below would catch.
    Engine::Get<Background>().WaitForWork();
    m_Game->Step(2);
    const std::lock_guard lock(trace->mutex);
    EXPECT_EQ(trace->copies, 0);
    // A single matcher also demands a single entry: let go once, and not on the thread that runs
    // the test.
    EXPECT_THAT(trace->freedOn, ElementsAre(Ne(std::this_thread::get_id())));
}

TEST_F(Saving, OldSavesAreMigratedOnce) {
    PlayWith(R"({"lv": 7, "stlvl": null, "rf": 0, "sp": 1, "dst": -20, "cu": null, "cce": null, "sds": null,
                 "mpc": null, "pcrw": 4, "cod": null, "LvA": [2], "CoA": null,
                 "ucpd": [{"cid": 1, "lv": 5}, {"cid": 2, "lv": 3}]})");
    // The second round follows a restart, so a migration that ran again would show, for example as
    // skill points other than 7.
    for (int run = 0; run < 2; ++run, Restart()) {
        const auto profile = Profile();
        EXPECT_EQ(profile->GetTotalStars(), 7);
        EXPECT_EQ(profile->GetSkillPoint(), 7);
        EXPECT_EQ(profile->GetTotalGadium(), 0);
        EXPECT_EQ(profile->GetEquipedCourierData()->lv, 1);
        EXPECT_EQ(profile->GetTotalSkillData().size(), 3u);
        EXPECT_EQ(std::pair(profile->mpc, profile->pcrw), std::pair(999, 4));
        // The saved list had one entry; it keeps its 2 and is filled up with zeros to twelve.
        EXPECT_THAT(profile->LvA, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }
}

TEST_F(Saving, RunningCardsAreCompensatedWhileThePeriodIsOpen) {
    Reinstall({2020, 9, 14, 23});
    PlayWith(R"({"mpc": null, "pcrw": 4, "spcrw": 0, "cod": null})");
    // The same pcrw of 4 stays 4 in the migration test above; with the clock set here it gains 10,
    // and mpc becomes 1 instead of 999.
    EXPECT_THAT((std::array{Profile()->pcrw, Profile()->spcrw, Profile()->mpc}), ElementsAre(14, 0, 1));
}

TEST_F(Saving, AnUnreadableTextIsKeptAndANewPlayerStarts) {
    const std::string whole = FixtureProfile("veteran").Dump();
    int number = 0;
    // Only a text that is no JSON object: one field that cannot be read costs only itself.
    for (const std::string& text :
         {whole.substr(0, whole.size() / 2), std::string("null"), std::string("[1]"), std::string(R"("a profile")")}) {
        m_Game->SeedStore([&](Store& store) { store.SetString("SuperFetch", text); });
        Play();
        // The folder is the same in each round, so the number goes up from 1 to 4 and no kept text
        // replaces an earlier one.
        EXPECT_EQ(Stored().GetString(fmt::format("SuperFetch.damaged.{}", ++number)), text);
        EXPECT_EQ(Saved()["ucpd"].Size(), 1u) << text;
        m_Game->Quit();
    }
}

TEST_F(Saving, WildValuesAreRepairedAndTheTextIsKept) {
    for (
        const char* changes : {
            R"({"lv": 2147483647, "stlvl": null})",
            R"({"lv": -5, "slv": -1, "CDGI": 2147483647, "LvA": [2147483647, -3], "stlvl": [2147483647, 9]})",
            R"({"ic": "lots"})",
            R"({"ic": "1e300zz"})",
            R"({"sldc": 9, "ucpd": [null, {"cid": 7}, {"cid": 3, "lv": 2147483647, "exp": -4, "wg": 77}]})",
            R"({"sds": [{"id": 11, "p": 99}, {"id": 999, "p": 1}, null], "cu": [{"id": 1, "lv": 2147483647}]})",
            R"({"eqi": [null, {"id": 1, "dvt": 0, "did": 51, "lv": -1, "rk": -9, "gs": [null, {"i": -7, "l": 1}]}]})",
            R"({"dlq": [null, {"id": 99, "tn": 0, "cld": -1}], "elq": [{"tid": 27}], "cod": null})",
            R"({"SID": "nothing", "SSPID": "nowhere", "ga": {"ci": -2, "r": {"ta": 0, "mv": 2147483647}}, "cod": null})",
        }) {
        SCOPED_TRACE(changes);
        Reinstall();
        // Set up before the game starts, because the repairs are logged while the profile loads.
        const LogCapture errors(LogLevel::ERROR);
        PlayWith(changes);
        EXPECT_TRUE(Stored().Has("SuperFetch.damaged.1"));
        // Each repair names its field.
        const Json changed = Json::Parse(changes);
        for (const auto& [key, value] : changed.Members()) {
            // The quote is opened but not closed, so a line that names something longer beginning
            // with the key also counts. Fields set to null need no report.
            if (!value.IsNull()) EXPECT_THAT(errors.lines, Contains(HasSubstr('"' + key))) << key;
        }

        const auto profile = Profile();
        // No row touches "cc", so it must come through the repair of its neighbours unchanged.
        EXPECT_EQ(profile->GetGem(), FixtureProfile("midgame")["cc"].AsInt());
        const auto hero = profile->GetCharacterProfile(profile->sldc);
        EXPECT_GT(hero->GetTotalAttack(), 0);
        EXPECT_GT(hero->GetTotalHP(), 0);
        profile->AddGold(1);
        profile->NotifyMission(MissionTargetID::KILLED_ENEMY, "1");
        profile->HasAnyAchievementToClaim();
        profile->GetGoldAdsPackage()->GetCurrentAdsSalePackage();
        // A day later the game starts from the mended save, and finding nothing left to repair
        // shows that the mending was saved.
        Restart(DAY);
        EXPECT_FALSE(Profile()->WasRepaired());
    }
}

TEST_F(Saving, ABalanceBelowZeroIsMendedToNothing) {
    const LogCapture errors(LogLevel::ERROR);
    // This balance is an entry of its own in the store, not a field of the profile's text, so it
    // is seeded apart from the others.
    m_Game->SeedStore([](Store& store) { store.SetInt("ket", -100); });
    const Json balances = Json::Parse(
        R"({"cc": -5000, "dst": -1, "cf": -2, "dt": -3, "nb": -4, "eb": -5, "lb": -6, "lbk": -7, "sp": -8})");
    PlayWith(balances.Dump());
    const auto profile = Profile();
    EXPECT_THAT(
        (std::array{profile->GetGem(), profile->GetTotalGadium(), profile->cf, profile->dt, profile->nb, profile->eb,
                    profile->lb, profile->lbk, profile->GetSkillPoint(), profile->ET.GetCurrentValue()}),
        Each(0));
    for (const auto& [key, value] : balances.Members()) EXPECT_THAT(errors.lines, Contains(HasSubstr('"' + key + '"')));
    EXPECT_THAT(errors.lines, Contains(HasSubstr(R"("ket")")));
}

TEST_F(Saving, FullCountersStayFull) {
    PlayWith(R"({"cc": 2147483647, "tk": 2147483647, "td": 2147483647, "vp": 2147483647})");
    // The counters stand at the largest int, where adding 5 or 3 would overflow; they have to stay
    // there instead.
    Profile()->AddGem(5);
    Profile()->AddVipPoint(5);
    Profile()->NotifyMission(MissionTargetID::KILLED_ENEMY, "3");
    EXPECT_THAT((std::array{Profile()->cc, Profile()->tk, Profile()->td, Profile()->vp}), Each(2147483647));
}

TEST_F(Saving, AnInterruptedMatchComesBackAndABadOneDoesNot) {
    Play();
    Profile()->InitNewMatch(3, 1, LevelDifficulty::HARD, GameMode::CAMPAIGN);
    Profile()->GetMatchData()->SetStage(2);
    Profile()->GetMatchData()->AddItem(ItemType::GOLD, 30);
    Restart();
    EXPECT_TRUE(Profile()->IsInPreviousMatch());
    EXPECT_EQ(Profile()->GetMatchData()->GetStage(), 2);
    EXPECT_EQ(Profile()->GetMatchData()->GetItemPackage(ItemType::GOLD)->am, 30);

    // The first text is cut off in the middle; each of the others can be parsed but holds one
    // value that rules the match out, such as hp 0.
    for (const char* text : {R"({"lv": 3, "st)", R"({"lv": 3, "gm": 9})", R"({"lv": 3, "st": -1})",
                             R"({"lv": 3, "gs": [-4]})", R"({"lv": 3, "hp": 0})", R"({"lv": 3, "isd": 1})"}) {
        // Quitting saves, so the text is seeded after it, or it could be written over.
        m_Game->Quit();
        m_Game->SeedStore([&](Store& store) { store.SetString("mdt", text); });
        Play();
        EXPECT_FALSE(Profile()->IsInPreviousMatch()) << text;
    }
}

TEST_F(Saving, ASecondManagerLeavesTheProfileInPlace) {
    Play();
    const auto profile = Profile();
    const Ref<Node> second = Node::Create("Second");
    second->AddComponent<ProfileManager>();
    // The newcomer's node is already gone when AddComponent() returns, without a frame in between.
    EXPECT_FALSE(second);
    EXPECT_EQ(Profile(), profile);
}

TEST_F(Saving, TheDevicesLanguageIsAppliedOnlyTheFirstTime) {
    AppOptions options;
    options.locale = "de_DE";
    m_Game.emplace(options);
    Play();
    EXPECT_EQ(GameData::GetCurrentLanguage(), LANGUAGE_ID::GR);
    // The locale is still de_DE at the restart, so English can only come from the choice made
    // here.
    GameData::Instance()->LoadGameText(LANGUAGE_ID::EN);
    Restart();
    EXPECT_EQ(GameData::GetCurrentLanguage(), LANGUAGE_ID::EN);
}

}  // namespace
}  // namespace qv

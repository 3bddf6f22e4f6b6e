#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Database.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/ChildProcess.h"
#include "support/SmallDisk.h"
#include "support/StoreLocker.h"
#include "ui/shell/widgets/UISaveNotice.h"

namespace qv {
namespace {

/// Whether the notice is up, folded or not. Its icon is a picture, which the driver does not list.
bool IsNoticeShown() {
    return Node::FindByName("SaveNotice")->FindChild("Banner/Icon")->IsActive();
}

struct Cause {
    const char* name;
    const char* locale;
    const char* title;
    const char* reason;
    /// A file that is open for writing keeps its file system from turning read-only, so this one comes between runs.
    bool isBetweenRuns;
    std::function<void(SmallDisk&, std::optional<StoreLocker>&, bool)> set;
};

const Cause CAUSES[] = {
    {"full disk", "de_DE", "Fortschritt kann nicht gespeichert werden",
     "Der Datenträger ist voll. Gib Speicherplatz frei; das Spiel versucht es weiter.", false,
     [](SmallDisk& disk, auto&, bool isOn) { disk.SetFull(isOn); }},
    {"read-only folder", "ja_JP", "進行状況を保存できません",
     "ゲームのフォルダーに書き込む権限がありません。保存を試み続けます。", true,
     [](SmallDisk& disk, auto&, bool isOn) { disk.SetReadOnly(isOn); }},
    {"store held by another program", "en_US", "Progress cannot be saved",
     "Another program is using the saved game. The game keeps trying.", false,
     [](SmallDisk& disk, std::optional<StoreLocker>& locker, bool isOn) {
         isOn ? (void)locker.emplace(disk / "store.sqlite") : locker->Release();
     }},
};

/// Runs frames until the condition holds, in real time, for what the store's own thread brings about.
[[nodiscard]] bool PlayUntil(Harness& game, const std::function<bool()>& condition) {
    return Eventually([&] {
        game.Step();
        return condition();
    });
}

/// Until the store's first write lands its file is empty, and locking an empty file writes to it, which a full disk
/// refuses. So a test waits, in real time, for the file to hold the profile before it takes the disk away.
void WaitUntilStored(const SmallDisk& disk) {
    const auto isStored = [&] {
        try {
            Database database(disk / "store.sqlite", Database::Opening::EXISTING);
            return database.Prepare("SELECT 1 FROM entries WHERE key = 'SuperFetch'").Step();
        } catch (const DatabaseError&) {
            return false;
        }
    };
    ASSERT_TRUE(Eventually(isStored));
}

void EarnGems(int gems) {
    ProfileManager::MyProfile()->AddGem(gems);
    ProfileManager::MyProfile()->SaveDataToLocal(false);
}

// A quit keeps trying for three seconds, and a held lock makes an attempt wait up to two of them. Freed a second in,
// the cause leaves a loaded machine two seconds to spare.
constexpr std::chrono::milliseconds FREED_AFTER_QUIT{1000};

TEST(SaveNotice, EachCauseIsToldInThePlayersLanguageAndNothingIsLost) {
    if (const auto reason = WhyNoSmallDisk()) GTEST_SKIP() << *reason;
    for (const Cause& cause : CAUSES) {
        SCOPED_TRACE(cause.name);
        SmallDisk disk;
        std::optional<StoreLocker> locker;
        Harness game({.dataFolder = disk.Path(), .locale = cause.locale});
        game.Start();
        WaitUntilSettled(game);
        WaitUntilStored(disk);
        const int gems = ProfileManager::MyProfile()->GetGem();
        const auto begin = [&] {
            if (!cause.isBetweenRuns) return cause.set(disk, locker, true);
            game.Quit();
            cause.set(disk, locker, true);
            game.Start();
            WaitUntilSettled(game);
        };

        begin();
        EarnGems(7);
        ASSERT_TRUE(PlayUntil(game, [&] { return game.IsShown(cause.reason); }));
        const InspectedNode title = game.WaitFor(cause.title);
        EXPECT_FALSE(title.overflow);
        // The title screen starts the first level at a tap anywhere, also on the notice, which stays over the next
        // scene (folded by then, or not).
        game.WaitUntil([&] { return game.Find("PanelStartMenu.m_PanelTapToStart")->reachable; }, "the title's taps");
        game.TapAt({title.rect.x + title.rect.z / 2, title.rect.y + title.rect.w / 2});
        game.WaitForScene("MainScene");
        EXPECT_TRUE(IsNoticeShown());

        cause.set(disk, locker, false);
        ASSERT_TRUE(PlayUntil(game, [&] { return !IsNoticeShown(); }));

        // A second spell is told again, and a quit waits for its cause to go.
        begin();
        EarnGems(1);
        ASSERT_TRUE(PlayUntil(game, [&] { return game.IsShown(cause.reason); }));
        std::thread freeing([&] {
            std::this_thread::sleep_for(FREED_AFTER_QUIT);
            cause.set(disk, locker, false);
        });
        game.Quit();
        freeing.join();

        game.Start();
        WaitUntilSettled(game);
        EXPECT_EQ(ProfileManager::MyProfile()->GetGem(), gems + 8);
        EXPECT_FALSE(IsNoticeShown());
    }
}

// In a fight the card would hide what comes down the upper play area for as long as saving fails, so once read it
// folds to its icon; a new reason is worth reading, and so is a new spell.
TEST(SaveNotice, TheCardFoldsToItsIconOnceReadAndUnfoldsForANewReason) {
    if (const auto reason = WhyNoSmallDisk()) GTEST_SKIP() << *reason;
    const Cause& full = CAUSES[0];
    const Cause& held = CAUSES[2];
    const std::string_view title = held.title;
    const std::string_view noSpace = "The disk is full. Free some space; the game keeps trying.";
    SmallDisk disk;
    std::optional<StoreLocker> locker;
    Harness game({.dataFolder = disk.Path(), .locale = "en_US"});
    game.Start();
    WaitUntilSettled(game);
    WaitUntilStored(disk);
    const auto expectFolds = [&](std::string_view reason) {
        ASSERT_TRUE(PlayUntil(game, [&] { return game.IsShown(reason); }));
        EXPECT_TRUE(game.IsShown(title));
        const double shown = Time::UnscaledNow();
        game.WaitUntil([&] { return !game.IsShown(title) && !game.IsShown(reason); }, "the card to fold");
        EXPECT_NEAR(Time::UnscaledNow() - shown, UISaveNotice::READ_SECONDS, 0.5);
        EXPECT_TRUE(IsNoticeShown());
        // Folded, it stays so while the cause stays.
        game.Wait(UISaveNotice::READ_SECONDS);
        EXPECT_TRUE(IsNoticeShown());
        EXPECT_FALSE(game.IsShown(title));
    };

    full.set(disk, locker, true);
    EarnGems(1);
    expectFolds(noSpace);
    // Another program takes the store as the disk gets room again.
    held.set(disk, locker, true);
    full.set(disk, locker, false);
    expectFolds(held.reason);
    held.set(disk, locker, false);
    ASSERT_TRUE(PlayUntil(game, [&] { return !IsNoticeShown(); }));

    full.set(disk, locker, true);
    EarnGems(1);
    ASSERT_TRUE(PlayUntil(game, [&] { return game.IsShown(noSpace); }));
    EXPECT_TRUE(game.IsShown(title));
    full.set(disk, locker, false);
    ASSERT_TRUE(PlayUntil(game, [&] { return !IsNoticeShown(); }));
}

}  // namespace
}  // namespace qv

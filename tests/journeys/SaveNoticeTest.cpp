#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/ChildProcess.h"
#include "support/SmallDisk.h"
#include "support/StoreLocker.h"

namespace qv {
namespace {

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

void EarnGems(int gems) {
    ProfileManager::MyProfile()->AddGem(gems);
    ProfileManager::MyProfile()->SaveDataToLocal(false);
}

// A quit keeps trying for three seconds, and a held lock makes an attempt wait up to two of them.
constexpr std::chrono::milliseconds FREED_AFTER_QUIT{2000};

TEST(SaveNotice, EachCauseIsToldInThePlayersLanguageAndNothingIsLost) {
    if (const auto reason = WhyNoSmallDisk()) GTEST_SKIP() << *reason;
    for (const Cause& cause : CAUSES) {
        SCOPED_TRACE(cause.name);
        SmallDisk disk;
        std::optional<StoreLocker> locker;
        Harness game({.dataFolder = disk.Path(), .locale = cause.locale});
        game.Start();
        WaitUntilSettled(game);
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
        // scene.
        game.WaitUntil([&] { return game.Find("PanelStartMenu.m_PanelTapToStart")->reachable; }, "the title's taps");
        game.TapAt({title.rect.x + title.rect.z / 2, title.rect.y + title.rect.w / 2});
        game.WaitForScene("MainScene");
        EXPECT_TRUE(game.IsShown(cause.title));

        cause.set(disk, locker, false);
        ASSERT_TRUE(PlayUntil(game, [&] { return !game.IsShown(cause.title); }));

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
        EXPECT_FALSE(game.IsShown(cause.title));
    }
}

}  // namespace
}  // namespace qv

#include "engine/platform/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"
#include "support/StoreLocker.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file can grow beyond a few pages.
class FullDisk {
public:
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit small{32 << 10, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Before{};
};

class StoreTest : public testing::Test {
protected:
    std::unique_ptr<Store> Open() const {
        auto store = std::make_unique<Store>();
        store->Open(m_Path);
        return store;
    }

    TemporaryFolder m_Folder;
    const std::string m_Path = m_Folder / "store.sqlite";
};

TEST_F(StoreTest, KeepsWritesAndDeletionsOverARestart) {
    auto store = Open();
    store->SetInt("gone", 1);
    store->SetInt("zero", 0);
    store->EndFrame();
    store->SetString("digits", "007");
    store->SetString("empty", "");
    store->Delete("gone");
    store.reset();

    store = Open();
    EXPECT_FALSE(store->Has("gone"));
    EXPECT_EQ(store->GetInt("zero", 5), 0);
    EXPECT_EQ(store->GetString("digits"), "007");
    EXPECT_EQ(store->GetInt("digits", 5), 5);
    EXPECT_EQ(store->GetString("empty", "absent"), "");
}

TEST_F(StoreTest, AKilledProcessLeavesWholeFramesOnly) {
    constexpr int KEYS = 40;
    for (int round = 0; round < 12; ++round) {
        const int before = Open()->GetInt("0");
        const pid_t child = fork();
        if (child == 0) {
            const auto store = Open();
            for (int frame = before + 1;; ++frame) {
                for (int key = 0; key < KEYS; ++key) store->SetInt(std::to_string(key), frame);
                store->EndFrame();
            }
        }
        EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(m_Path + "-journal"); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(round * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto store = Open();
        EXPECT_GE(store->GetInt("0"), before);
        for (int key = 1; key < KEYS; ++key) ASSERT_EQ(store->GetInt(std::to_string(key)), store->GetInt("0"));
    }
    EXPECT_FALSE(std::filesystem::exists(m_Path + ".damaged-1"));
}

TEST_F(StoreTest, SetsEachDamagedFileAsideAndStartsAnew) {
    const LogCapture errors(LogLevel::ERROR);
    Open()->SetString("long", std::string(50'000, 'x'));
    const std::string cutShort = Files::Read(m_Path)->substr(0, 20'000);
    const std::string noDatabase(500, '?');

    for (const std::string& damaged : {cutShort, noDatabase}) {
        Files::Replace(m_Path, damaged);
        EXPECT_FALSE(Open()->Has("long"));
    }
    EXPECT_EQ(Files::Read(m_Path + ".damaged-1"), cutShort);
    EXPECT_EQ(Files::Read(m_Path + ".damaged-2"), noDatabase);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
    Open()->SetInt("new", 1);
    EXPECT_EQ(Open()->GetInt("new"), 1);
}

TEST_F(StoreTest, LogsAFullDiskAndWritesOnceThereIsRoom) {
    const LogCapture errors(LogLevel::ERROR);
    const auto store = Open();
    {
        const FullDisk fullDisk;
        store->SetString("long", std::string(200'000, 'x'));
        store->SetInt("gold", 1);
        ASSERT_TRUE(Eventually([&] {
            store->EndFrame();
            return !errors.lines.empty();
        }));
        // A file grown past its limit is a failed write to SQLite, which does not say why.
        EXPECT_NE(store->Fault(), StoreFault::NONE);
        store->SetInt("gold", 2);
        store->EndFrame();
    }
    ASSERT_TRUE(Eventually([&] {
        store->EndFrame();
        return store->Fault() == StoreFault::NONE;
    }));
    EXPECT_TRUE(Open()->Has("long"));
    EXPECT_EQ(Open()->GetInt("gold"), 2);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("tried again")));
}

TEST_F(StoreTest, AFolderHasOneUserAtATime) {
    {
        const FolderLock first(m_Folder.Path());
        EXPECT_THROW(FolderLock(m_Folder.Path()), std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock(m_Folder.Path()));
}

TEST(StoreFaults, EachCauseIsToldAndALaterWriteKeepsEverything) {
    struct Case {
        const char* name;
        StoreFault fault;
        /// What the log gives as the reason.
        const char* reason;
        /// Whether the cause must be there before the store is opened.
        bool isBeforeOpening;
        std::function<void(SmallDisk&, std::optional<StoreLocker>&, bool)> set;
    };
    const Case cases[] = {
        {"full disk", StoreFault::NO_SPACE, "full", false, [](SmallDisk& disk, auto&, bool is) { disk.SetFull(is); }},
        // A file open for writing keeps its file system from turning read-only.
        {"read-only folder", StoreFault::NO_PERMISSION, "Read-only file system", true,
         [](SmallDisk& disk, auto&, bool is) { disk.SetReadOnly(is); }},
        {"held lock", StoreFault::IN_USE, "locked", false,
         [](SmallDisk& disk, std::optional<StoreLocker>& locker, bool is) {
             is ? (void)locker.emplace(disk / "store.sqlite") : locker->Release();
         }},
    };
    if (const auto reason = WhyNoSmallDisk()) GTEST_SKIP() << *reason;
    for (const Case& cause : cases) {
        SCOPED_TRACE(cause.name);
        const LogCapture errors(LogLevel::ERROR);
        SmallDisk disk;
        std::optional<StoreLocker> locker;
        const auto open = [&] {
            auto store = std::make_unique<Store>();
            store->Open(disk / "store.sqlite");
            return store;
        };
        open()->SetInt("before", 1);

        if (cause.isBeforeOpening) cause.set(disk, locker, true);
        auto store = open();
        if (!cause.isBeforeOpening) cause.set(disk, locker, true);
        store->SetString("long", std::string(100'000, 'x'));
        store->SetInt("gold", 1);
        ASSERT_TRUE(Eventually([&] {
            store->EndFrame();
            return store->Fault() != StoreFault::NONE;
        }));
        EXPECT_EQ(store->Fault(), cause.fault);
        store->SetInt("gold", 2);
        store->EndFrame();

        cause.set(disk, locker, false);
        ASSERT_TRUE(Eventually([&] {
            store->EndFrame();
            return store->Fault() == StoreFault::NONE;
        }));
        store.reset();
        store = open();
        EXPECT_EQ(store->GetInt("before"), 1);
        EXPECT_EQ(store->GetInt("gold"), 2);
        EXPECT_TRUE(store->Has("long"));
        EXPECT_THAT(errors.lines, ElementsAre(AllOf(HasSubstr("tried again"), HasSubstr(cause.reason))));
    }
}

// Each attempt waits up to two seconds for a held lock, but a quit waits three seconds in all from when it asks. The
// lock is freed a second into that, or only once the quit is over, so that a loaded machine keeps the margins.
TEST(StoreFaults, AQuitKeepsTryingForAFewSeconds) {
    struct Case {
        const char* name;
        /// None: only once the quit is over.
        std::optional<std::chrono::milliseconds> freedAfterQuit;
        bool isKept;
    };
    for (const auto& [name, freedAfterQuit, isKept] :
         {Case{"freed in time", std::chrono::milliseconds(1000), true}, Case{"held on", std::nullopt, false}}) {
        SCOPED_TRACE(name);
        const LogCapture errors(LogLevel::ERROR);
        const TemporaryFolder folder;
        const std::string path = folder / "store.sqlite";
        const auto open = [&] {
            auto store = std::make_unique<Store>();
            store->Open(path);
            return store;
        };
        open()->SetInt("before", 1);

        auto store = open();
        StoreLocker locker(path);
        store->SetInt("gold", 5);
        // The writer already fails when the quit comes, as it would in play, and may be amid an attempt.
        ASSERT_TRUE(Eventually([&] {
            store->EndFrame();
            return store->Fault() == StoreFault::IN_USE;
        }));
        std::thread release;
        if (freedAfterQuit) {
            release = std::thread([&, wait = *freedAfterQuit] {
                std::this_thread::sleep_for(wait);
                locker.Release();
            });
        }
        const auto quitting = std::chrono::steady_clock::now();
        store.reset();
        const std::chrono::duration<double> quit = std::chrono::steady_clock::now() - quitting;
        release.joinable() ? release.join() : locker.Release();

        store = open();
        EXPECT_EQ(store->Has("gold"), isKept);
        EXPECT_EQ(store->GetInt("before"), 1);
        // Twice the patience: the quit gave up rather than waiting on.
        EXPECT_LT(quit.count(), 6);
        if (!isKept) EXPECT_THAT(errors.lines, Contains(HasSubstr("could not be saved")));
    }
}

// A run that must leave the file as it was also drops an earlier frame that a full disk has not yet taken. Each
// attempt on a full disk fails at once, so none is still under way when the room comes back.
TEST(StoreFaults, AnAbandonedStoreWritesNothingMore) {
    const TemporaryFolder folder;
    const std::string path = folder / "store.sqlite";
    {
        Store store;
        store.Open(path);
        store.SetInt("before", 1);
    }
    const std::string before = Files::Read(path).value();

    auto store = std::make_unique<Store>();
    store->Open(path);
    std::optional<FullDisk> fullDisk(std::in_place);
    store->SetString("earlier", std::string(100'000, 'x'));
    ASSERT_TRUE(Eventually([&] {
        store->EndFrame();
        return store->Fault() != StoreFault::NONE;
    }));
    store->SetString("now", std::string(100'000, 'y'));
    std::thread room([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        fullDisk.reset();
    });
    store->Abandon();
    store.reset();
    room.join();

    EXPECT_EQ(Files::Read(path).value(), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

}  // namespace
}  // namespace qv

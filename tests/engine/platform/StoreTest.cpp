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

namespace qv {
namespace {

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
        store->SetInt("gold", 2);
        store->EndFrame();
    }
    ASSERT_TRUE(Eventually([&] { return Open()->Has("long"); }));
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

}  // namespace
}  // namespace qv

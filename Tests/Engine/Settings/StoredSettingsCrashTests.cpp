#include "Engine/Settings/StoredSettings.h"
#include "Tests/Engine/Settings/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::StoredSettings;

// Runs `work` in a child process, which calls `ready` once it has reached the point of interest,
// then lets it run on for `delay`, calling `meanwhile` repeatedly, and kills it with SIGKILL.
template <typename Work, typename Meanwhile>
void KillChildDuring(Work work, std::chrono::microseconds delay, Meanwhile meanwhile) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        auto ready = [out = pipeEnds[1]] {
            const char byte = 1;
            if (::write(out, &byte, 1) != 1) {
                ::_exit(3);
            }
        };
        work(ready);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    const ssize_t got = ::read(pipeEnds[0], &byte, 1);
    ::close(pipeEnds[0]);
    const auto deadline = std::chrono::steady_clock::now() + delay;
    while (got == 1 && !testing::Test::HasFailure() && std::chrono::steady_clock::now() < deadline) {
        meanwhile();
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child stopped before reaching the point of interest";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";
}

TEST(StoredSettingsCrash, KilledBeforeFlushLeavesTheFlushedValues) {
    TemporaryFolder folder;
    KillChildDuring(
        [&folder](auto ready) {
            StoredSettings settings(folder.Path());
            settings.Load();
            settings.SetInt("n", 1);
            if (settings.Flush()) {
                ::_exit(2);
            }
            settings.SetInt("n", 2);
            settings.SetString("unflushed", "x");
            ready();
            ::pause();
        },
        std::chrono::microseconds(0), [] {});
    StoredSettings settings(folder.Path());
    EXPECT_EQ(settings.Load(), std::nullopt);
    EXPECT_EQ(settings.GetInt("n", 0), 1);
    EXPECT_FALSE(settings.HasKey("unflushed"));
}

// Every flush writes a consistent set of values. Whoever reads the file while flushes run, and
// whoever reads it after a kill at any moment, must find one complete set.
TEST(StoredSettingsCrash, KilledDuringFlushesLeavesACompleteFile) {
    const std::string padding(1024, 'p');
    auto expectComplete = [&padding](const std::string& path) {
        StoredSettings settings(path);
        ASSERT_EQ(settings.Load(), std::nullopt);
        ASSERT_EQ(std::to_string(settings.GetInt("counter", -1)), settings.GetString("copy", "none"));
        ASSERT_EQ(settings.GetString("padding", ""), padding);
    };
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        TemporaryFolder folder;
        KillChildDuring(
            [&folder, &padding](auto ready) {
                StoredSettings settings(folder.Path());
                settings.Load();
                for (int i = 0;; ++i) {
                    settings.SetInt("counter", i);
                    settings.SetString("copy", std::to_string(i));
                    settings.SetString("padding", padding);
                    if (settings.Flush()) {
                        ::_exit(2);
                    }
                    if (i == 0) {
                        ready();
                    }
                }
            },
            std::chrono::milliseconds(2 + round), [&] { expectComplete(folder.Path()); });
        expectComplete(folder.Path());
    }
}

} // namespace

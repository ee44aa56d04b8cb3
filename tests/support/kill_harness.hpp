#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarn::testing {

// What the kills of a run found.
struct KillTally {
    int kills = 0;
    int advanced = 0;     // kills after which the writer had finished another write
    int insideWrite = 0;  // kills that left a write's buffer behind
    int last = 0;         // the generation found after the last kill
};

// Enough kills, some after progress and some inside a write, or the run showed nothing; the
// tally goes to the test's record and output.
inline void ExpectEnoughKills(const KillTally& tally) {
    EXPECT_GE(tally.kills, 20) << "too few kills within the time limit";
    EXPECT_GT(tally.advanced, 0) << "the writer never finished a write";
    EXPECT_GT(tally.insideWrite, 0) << "no kill landed inside a write";
    ::testing::Test::RecordProperty("kills", tally.kills);
    ::testing::Test::RecordProperty("kills_after_progress", tally.advanced);
    ::testing::Test::RecordProperty("kills_inside_a_write", tally.insideWrite);
    std::printf("kills: %d, with progress: %d, inside a write: %d, last generation: %d\n", tally.kills, tally.advanced,
                tally.insideWrite, tally.last);
}

// Kills a writer process at random moments, many times, to show that what it writes survives a
// crash. The child runs the writer after fork: it calls ready() once it has set up, then writes
// until it is killed (SIGKILL). A forked copy of a process that runs threads may inherit a lock
// no thread will release, so the test process must run none when it forks (Run checks): a writer
// that needs threads, such as an async runtime's, starts them in the child.
class KillHarness {
public:
    using Writer = std::function<void(const std::function<void()>& ready)>;

    // Kills land within `windowMicros` of the writer's start.
    KillHarness(std::int64_t windowMicros, std::uint32_t seed) : _random(seed), _wait(0, windowMicros) {}

    // About three runs of `write` here, measured over five, so that kills land within a few
    // writes however fast this machine writes.
    static std::int64_t WindowFor(const std::function<void()>& write) {
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) write();
        const auto one = (std::chrono::steady_clock::now() - before) / 5;
        return std::chrono::duration_cast<std::chrono::microseconds>(one * 3).count() + 1;
    }

    // Forks the writer and kills it, then calls afterKill (the kill's number, from 1), up to
    // maxKills times or until the time limit; stops at a fatal test failure. The kills made.
    int Run(const Writer& writer, const std::function<void(int kill)>& afterKill, int maxKills = 200,
            std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int kills = 0;
        while (kills < maxKills && std::chrono::steady_clock::now() < deadline) {
            if (!KillOnce(writer)) break;
            afterKill(++kills);
            if (::testing::Test::HasFatalFailure()) break;
        }
        return kills;
    }

    // The threads of this process, from /proc; 0 when it cannot tell.
    static int ThreadCount() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
        return 0;
    }

private:
    // False, with a failure, when the writer did not start or stopped by itself.
    bool KillOnce(const Writer& writer) {
        if (const int threads = ThreadCount(); threads != 1) {
            ADD_FAILURE() << "the test process runs " << threads << " threads: a forked writer may hang on a lock";
            return false;
        }
        int started[2];
        if (::pipe(started) != 0) {
            ADD_FAILURE() << "pipe failed";
            return false;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            return false;
        }
        if (child == 0) RunChild(writer, started[1]);
        ::close(started[1]);
        char ready = 0;
        const bool running = ::read(started[0], &ready, 1) == 1;
        ::close(started[0]);

        std::this_thread::sleep_for(std::chrono::microseconds(_wait(_random)));
        ::kill(child, SIGKILL);
        int status = 0;
        if (::waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "waitpid failed";
            return false;
        }
        if (!running) ADD_FAILURE() << "the writer did not start (exit status " << status << ")";
        else if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) ADD_FAILURE() << "the writer stopped by itself";
        return running && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // Exits 3 on a failure of the writer, 4 when the pipe broke, 5 when the writer returned.
    [[noreturn]] static void RunChild(const Writer& writer, int started) {
        try {
            writer([started] {
                const char ready = 1;
                if (::write(started, &ready, 1) != 1) ::_exit(4);
            });
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(5);
    }

    std::mt19937 _random;
    std::uniform_int_distribution<std::int64_t> _wait;
};

}  // namespace zarn::testing

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
// crash. The writer calls ready() once it has set up, then writes until it is killed (SIGKILL).
//
// Run forks and calls the writer in the copy: only for writers in a process that has run no
// threads, as a forked copy of a threaded one may hold a lock no thread will release. A writer
// that starts threads (an async runtime) runs in a process of its own: RunExecuted starts this
// test executable again with only the current test and an argument, and that test begins with
// `if (auto arg = KillHarness::ChildArgument()) KillHarness::ServeChild(...)`.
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
        return Kills(
            [&](int started) {
                const pid_t child = ::fork();
                if (child == 0) RunChild(writer, started);
                return child;
            },
            afterKill, maxKills, limit);
    }

    // As Run, with the writer in a new process of this test executable running the current test
    // alone; ChildArgument gives it argument() of the moment.
    int RunExecuted(const std::function<std::string()>& argument, const std::function<void(int kill)>& afterKill,
                    int maxKills = 200, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        return Kills([&](int started) { return Execute(filter, started, argument()); }, afterKill, maxKills, limit);
    }

    // In a process that RunExecuted started: the argument it was given.
    static std::optional<std::string> ChildArgument() {
        const char* value = std::getenv(kChildVariable);
        if (!value) return std::nullopt;
        const std::string text(value);
        const std::size_t space = text.find(' ');
        return space == std::string::npos ? std::string() : text.substr(space + 1);
    }

    // Runs the writer in a process that RunExecuted started, and ends the process.
    [[noreturn]] static void ServeChild(const Writer& writer) {
        const char* value = std::getenv(kChildVariable);
        RunChild(writer, value ? std::atoi(value) : -1);
    }

private:
    static constexpr const char* kChildVariable = "ZARN_KILL_HARNESS_CHILD";

    // The child's pid, or -1. The child's stdout goes to /dev/null: it would print its test's
    // start at every kill.
    static pid_t Execute(const std::string& filter, int started, const std::string& argument) {
        // Everything the child needs is made before the fork: between fork and exec it may only
        // make system calls.
        std::vector<std::string> texts{"/proc/self/exe", filter};
        const std::string variable = std::string(kChildVariable) + "=" + std::to_string(started) + " " + argument;
        std::vector<char*> args{texts[0].data(), texts[1].data(), nullptr};
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind(std::string(kChildVariable) + "=", 0) != 0) env.push_back(*e);
        env.push_back(const_cast<char*>(variable.c_str()));
        env.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            if (null < 0 || ::dup2(null, STDOUT_FILENO) < 0 || ::fcntl(started, F_SETFD, 0) != 0) ::_exit(6);
            ::execve(args[0], args.data(), env.data());
            ::_exit(7);
        }
        return child;
    }

    int Kills(const std::function<pid_t(int started)>& start, const std::function<void(int kill)>& afterKill,
              int maxKills, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int kills = 0;
        while (kills < maxKills && std::chrono::steady_clock::now() < deadline) {
            if (!KillOnce(start)) break;
            afterKill(++kills);
            if (::testing::Test::HasFatalFailure()) break;
        }
        return kills;
    }

    // False, with a failure, when the writer did not start or stopped by itself.
    bool KillOnce(const std::function<pid_t(int started)>& start) {
        int started[2];
        if (::pipe2(started, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe failed";
            return false;
        }
        const pid_t child = start(started[1]);
        ::close(started[1]);
        if (child < 0) {
            ::close(started[0]);
            ADD_FAILURE() << "fork failed";
            return false;
        }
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

    // Exits 3 on a failure of the writer, 4 when the pipe broke, 5 when the writer returned; a
    // started process exits 6 or 7 when it could not start the executable.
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

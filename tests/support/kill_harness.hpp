#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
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

// For a test that picks each kill's moment itself: a child that reports what it has done over a
// pipe (a line is written in one call, so a kill never leaves half of one), killed when the test
// chooses, also after a given report. ChildReporter is the child's end of the pipe.
class ChildReporter {
public:
    explicit ChildReporter(int fd) : _fd(fd) {}

    // One line (no "\n" inside; at most PIPE_BUF bytes with its "\n", so that it arrives whole).
    void Report(std::string_view line) const {
        std::string text(line);
        text += '\n';
        if (text.size() > PIPE_BUF) ::_exit(5);
        if (::write(_fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
    }

private:
    int _fd;
};

// Forks a child that reports "started" and then runs the body; the body is never left other than
// by the kill or the end of the process (a return ends it with code 0, an exception with 3).
class KilledChild {
public:
    // The started line; nothing else starts with it.
    static constexpr std::string_view kStarted = "started";

    struct Ending {
        bool KilledBySignal = false;  // by the test's SIGKILL
        int ExitCode = -1;            // when it ended by itself
        std::vector<std::string> Reports;
    };

    // Waits at most startLimit for the child to report its start (Started() tells).
    explicit KilledChild(const std::function<void(const ChildReporter&)>& body,
                         std::chrono::milliseconds startLimit = std::chrono::seconds(5)) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return;
        }
        if (pid == 0) {
            ::close(fds[0]);
            const ChildReporter reporter(fds[1]);
            try {
                reporter.Report(kStarted);
                body(reporter);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        _pid = pid;
        _reports = fds[0];
        const std::optional<std::string> first = NextReport(startLimit);
        _started = first && *first == kStarted;
    }

    ~KilledChild() {
        if (_pid > 0) Kill();
        if (_reports >= 0) ::close(_reports);
    }

    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    bool Started() const { return _started; }

    // The next whole report line, or nothing when none came within the limit or the child's end
    // of the pipe is closed.
    std::optional<std::string> NextReport(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (const std::size_t end = _pending.find('\n'); end != std::string::npos) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() < 0 || !ReadMore(static_cast<int>(left.count()))) return std::nullopt;
        }
    }

    // SIGKILL (unless the child has ended), reaps it and hands back every report not read yet.
    Ending Kill() {
        Ending ending;
        if (_pid <= 0) return ending;
        ::kill(_pid, SIGKILL);
        int status = 0;
        pid_t reaped = -1;
        do {
            reaped = ::waitpid(_pid, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        _pid = -1;
        if (reaped > 0) {
            ending.KilledBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if (WIFEXITED(status)) ending.ExitCode = WEXITSTATUS(status);
        }
        // The child is gone: everything it wrote is in the pipe, up to its end.
        while (ReadMore(-1)) {
        }
        std::string line;
        for (const char c : _pending) {
            if (c == '\n') ending.Reports.push_back(std::exchange(line, {}));
            else line += c;
        }
        _pending.clear();
        return ending;
    }

private:
    // False at the pipe's end or when nothing came within timeoutMs (-1: no limit).
    bool ReadMore(int timeoutMs) {
        if (_reports < 0) return false;
        pollfd pending{_reports, POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&pending, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) return false;
        char buffer[4096];
        ssize_t n = 0;
        do {
            n = ::read(_reports, buffer, sizeof buffer);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return false;
        _pending.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _reports = -1;
    bool _started = false;
    std::string _pending;
};

}  // namespace zarn::testing

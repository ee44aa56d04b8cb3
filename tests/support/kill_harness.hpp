#pragma once

// A child process that a test kills with SIGKILL at a moment of its choosing, to show what a
// crash leaves on disk. The child tells the parent what it has done through report lines over
// a pipe; a line is written in one call, so a kill never leaves half of one.

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::testing {

// The child's end of the report pipe.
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

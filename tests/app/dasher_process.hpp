#pragma once

// The built `dasher` run as a player would run it, for tests of the executable.
#include <sys/types.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace zarn::testing {

struct DasherResult {
    int exit_code = -1;
    std::string output;
};

// Runs dasher to its end, started through launcher when one is given (xvfb-run ...); the
// output holds stdout and stderr.
inline DasherResult RunDasher(const std::string& arguments, const std::string& launcher = "") {
    const std::string command =
        (launcher.empty() ? "" : launcher + " ") + std::string(DASHER_EXECUTABLE) + " " + arguments + " 2>&1";
    DasherResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.output += buffer.data();
    const int status = pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A dasher running beside the test, to be watched line by line and killed at a chosen moment.
class DasherProcess {
public:
    explicit DasherProcess(const std::vector<std::string>& arguments) {
        int out[2];
        // Close-on-exec, so that a dasher started later holds no end of this one's pipe.
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        std::vector<std::string> args{DASHER_EXECUTABLE};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _output = out[0];
    }
    ~DasherProcess() {
        Kill();
        if (_output >= 0) ::close(_output);
    }
    DasherProcess(const DasherProcess&) = delete;
    DasherProcess& operator=(const DasherProcess&) = delete;

    bool Started() const { return _pid > 0; }

    // Reads on until the output holds `text`; false when the output ended first.
    bool WaitForOutput(std::string_view text) {
        std::array<char, 4096> buffer{};
        while (_text.find(text) == std::string::npos) {
            const ssize_t n = ::read(_output, buffer.data(), buffer.size());
            if (n <= 0) return false;
            _text.append(buffer.data(), static_cast<std::size_t>(n));
        }
        return true;
    }

    // Whether it still runs (not exited, not killed).
    bool Running() {
        if (_pid <= 0) return false;
        if (::waitpid(_pid, nullptr, WNOHANG) == 0) return true;
        _pid = -1;
        return false;
    }

    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    const std::string& Output() const { return _text; }

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _text;
};

}  // namespace zarn::testing

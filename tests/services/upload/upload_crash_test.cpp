// The upload under kill -9 at any moment: every event the log acknowledged reaches the collector
// in a body it answered 200, an event sent twice came in the same chunk both times, and the log
// ends empty. The children are this executable run again in a child mode (a fork of a process
// that runs the collector's threads could inherit a lock one of them holds).
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "meta/storage/file_storage.hpp"
#include "services/analytics/default_analytics_service.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"
#include "services/analytics/post_analytics_provider.hpp"
#include "upload_support.hpp"

extern char** environ;

namespace zarn::analytics {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr int kRounds = 100;
constexpr std::uint32_t kSeed = 20261231;
// Only a stuck child waits this out; a child under a sanitizer on a loaded machine can take
// several seconds for a start or a TLS handshake.
constexpr auto kLiveness = 30s;
constexpr const char* kFolderVariable = "ZARN_UPLOAD_CHILD_FOLDER";
constexpr const char* kCollectorVariable = "ZARN_UPLOAD_CHILD_COLLECTOR";
constexpr const char* kModeVariable = "ZARN_UPLOAD_CHILD_MODE";

// One line to the parent, whole (far below PIPE_BUF).
void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(1, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
}

std::string IdOf(std::string_view json) {
    constexpr std::string_view key = "\"event_id\":\"";
    const std::size_t at = json.find(key);
    return at == std::string_view::npos ? "?" : std::string(json.substr(at + key.size(), 36));
}

// This executable again, in the child mode, its output on a pipe.
class Child {
public:
    Child(const std::string& folder, const std::string& collector, const std::string& mode) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        std::vector<std::string> args{"/proc/self/exe", "--gtest_filter=AnalyticsUploadCrashChild.*",
                                      "--gtest_also_run_disabled_tests"};
        std::vector<std::string> env{std::string(kFolderVariable) + "=" + folder,
                                     std::string(kCollectorVariable) + "=" + collector,
                                     std::string(kModeVariable) + "=" + mode};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (::posix_spawn(&_pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
    }
    ~Child() {
        Kill();
        if (_out >= 0) ::close(_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line starting with `prefix`, every line read on the way kept; nothing when none
    // came within the limit or the output ended.
    std::optional<std::string> WaitFor(std::string_view prefix, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            while (_read < _lines.size())
                if (_lines[_read++].starts_with(prefix)) return _lines[_read - 1];
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadMore(static_cast<int>(left.count()))) return std::nullopt;
        }
    }
    // SIGKILL, then every line it wrote.
    const std::vector<std::string>& Kill() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _pid = -1;
            while (ReadMore(-1)) {
            }
        }
        return _lines;
    }
    bool Started() const { return _pid > 0; }

private:
    bool ReadMore(int timeoutMs) {
        pollfd pending{_out, POLLIN, 0};
        if (::poll(&pending, 1, timeoutMs) <= 0) return false;
        std::array<char, 4096> buffer{};
        const ssize_t n = ::read(_out, buffer.data(), buffer.size());
        if (n <= 0) return false;
        _pending.append(buffer.data(), static_cast<std::size_t>(n));
        for (std::size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1))
            _lines.push_back(_pending.substr(0, end));
        return true;
    }

    pid_t _pid = -1;
    int _out = -1;
    std::string _pending;
    std::vector<std::string> _lines;
    std::size_t _read = 0;
};

// The child: a log with a 1 KiB threshold over the folder and its uploads, a cycle at once;
// "post" appends events with new ids until killed, "drain" posts nothing and ends once the log
// is empty.
TEST(AnalyticsUploadCrashChild, DISABLED_UploadsUntilKilled) {
    const char* folder = std::getenv(kFolderVariable);
    const char* collector = std::getenv(kCollectorVariable);
    const char* mode = std::getenv(kModeVariable);
    if (!folder || !collector || !mode) GTEST_SKIP() << "run by AnalyticsUploadCrash only";
    UploadRuntime time;
    const std::shared_ptr<PersistentAnalyticsEventLog> log = PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
        "zarn_analytics/raw", 1, 10240, std::make_shared<tubeway2::FileStorage>(folder), common::Log::Null());
    log->SetAcknowledgedObserver([](std::string_view json) { Report("ack " + IdOf(json)); });
    const bool posting = std::string(mode) == "post";
    int n = 0;
    const auto post = [&] { log->Append(EventJson("crash", ParameterMap{{"n", ++n}, {"t", std::string(150, 'y')}})); };
    // A chunk before the first cycle when the log is empty, so that it has something to send at
    // once.
    const bool seed = posting && !log->HasData();
    for (int i = 0; seed && i < 8; ++i) post();
    if (seed && !Eventually([&] { return log->Chunks().ChunkCount() >= 1; })) ::_exit(6);
    // Draining, a cycle that ends early (a slow machine's time-out) is followed soon by the next.
    DefaultAnalyticsService service(log, common::Log::Null(), posting ? 60 : 2);
    service.SubscribeSendEventsChunkToServerFinished(
        [](ProcessAnalyticsEventsResponse r) { Report("outcome " + std::string(plat::enum_name(r))); });
    service.SetupBackend(
        std::make_shared<PostAnalyticsProvider>(UploadRuntime::Requester(), std::make_shared<CountingTokenProvider>(),
                                                collector, false, common::Log::Null()),
        true);
    Report("started");
    // An event every 10 ms: uploads keep up with that also under a sanitizer, so that the last
    // child can empty the log within its limit.
    for (int frame = 0;; ++frame) {
        if (posting) {
            if (frame % 5 == 0) post();
        } else if (!log->HasData() && !service.InFlush()) {
            Report("empty");
            std::fflush(stdout);
            ::_exit(0);
        }
        time.runtime.run_frame();
        std::this_thread::sleep_for(2ms);
    }
}

TEST(AnalyticsUploadCrash, AcknowledgedEventsReachTheCollectorInBodiesItAccepted) {
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    zarn::testing::TempFolder data;
    const std::string folder = (data.path() / "zarn_analytics" / "raw").string();
    FakeCollector collector;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> killAfterMs(0, 200);

    std::set<std::string> acknowledged;
    const auto accepted = [&] {
        std::size_t n = 0;
        for (const FakeCollector::Received& r : collector.Requests()) n += r.Answered == 200;
        return n;
    };
    for (int round = 0; round < kRounds; ++round) {
        Child child(folder, collector.BaseURL(), "post");
        ASSERT_TRUE(child.Started()) << "round " << round;
        ASSERT_TRUE(child.WaitFor("started", kLiveness)) << "round " << round << ": no start in time";
        if (round % 4 == 3) {
            // Right after the collector has answered 200.
            const std::size_t before = accepted();
            const auto deadline = std::chrono::steady_clock::now() + kLiveness;
            while (accepted() == before) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "round " << round << ": no upload in time";
                std::this_thread::sleep_for(200us);
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        }
        for (const std::string& line : child.Kill())
            if (line.starts_with("ack ")) acknowledged.insert(line.substr(4));
    }
    {
        Child drain(folder, collector.BaseURL(), "drain");
        const bool emptied = drain.WaitFor("empty", 30s).has_value();
        std::string outcomes;
        for (const std::string& line : drain.Kill())
            if (line.starts_with("outcome ")) outcomes += line.substr(8) + " ";
        ASSERT_TRUE(emptied) << "the log did not empty within 30 s; outcomes: " << outcomes;
    }

    std::set<std::string> delivered;
    std::map<std::string, std::set<std::string>> bodiesOf;
    for (const FakeCollector::Received& r : collector.Requests()) {
        const std::optional<std::vector<std::string>> ids = FakeCollector::EventIds(r.RawBody);
        ASSERT_TRUE(ids) << "a body is no JSON: " << r.RawBody.substr(0, 200);
        for (const std::string& id : *ids) {
            bodiesOf[id].insert(r.RawBody);
            if (r.Answered == 200) delivered.insert(id);
        }
    }
    for (const std::string& id : acknowledged)
        EXPECT_EQ(delivered.count(id), 1u) << "acknowledged event " << id << " was lost";
    for (const auto& [id, bodies] : bodiesOf)
        EXPECT_EQ(bodies.size(), 1u) << "event " << id << " came in " << bodies.size() << " different bodies";
    EXPECT_GE(acknowledged.size(), 50u) << "the children barely wrote";
    std::printf("%zu acknowledged, %zu requests\n", acknowledged.size(), collector.Requests().size());
}

}  // namespace
}  // namespace zarn::analytics

/*
 * Drives the bootstrap item against a fake HTTP client and checks the text it logs. The tests hand
 * a canned ping reply to RunItem, which prepares an engine and settings, executes the item to its
 * end and returns the lines logged under the "bootstrap" tag. Settings are process-wide, so they
 * are reset before and after a run, while the engine, services and context belong to a single run.
 * The expected lines therefore depend on the reply and on the optional listener settings alone.
 */
#include "backend/network/network_service_bootstrapper.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "backend/network/nc_listener_settings.hpp"
#include "core/log/logs.hpp"
#include "core/settings/settings.hpp"
#include "core/settings/settings_class.hpp"
#include "platform/net/fake_http_client.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;
using plat::net::FakeReply;

// Owns the cancellation source behind its token. Nothing here cancels it, so a run has to end
// through the item itself.
class BootstrapContext final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Logs::Bootstrap(); }
    plat::async::CancellationToken Token() const override { return source.token(); }
    plat::async::CancellationSource source;
};

// Runs the item on a fresh engine whose ping gets the reply; the lines it logged.
std::vector<std::string> RunItem(FakeReply reply, const network::connection::NCListenerSettings* settings = nullptr) {
    plat::testing::EngineHarness harness;
    common::Settings::Reset();
    if (settings) {
        const std::filesystem::path folder = harness.persistent_path() / "settings";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Configure is pointed at the folder.
        std::ofstream(folder / "zarn.network.connection.listener.json")
            << common::SettingsClassOf<network::connection::NCListenerSettings>().Serialize(settings);
        common::Settings::Configure(harness.persistent_path(),
                                    plat::PackageFiles(std::string(ZARN_SOURCE_DIR) + "/content/package"));
    }
    auto fake = std::make_shared<plat::net::FakeHttpClient>();
    // The routed address has to equal the one the listener pings: the configured PingHost, or this
    // literal when the settings were merely reset.
    fake->route("GET", settings ? settings->PingHost : "https://127.0.0.1:9/ping", std::move(reply));
    Services services;
    services.Requester = std::make_shared<http::HttpRequester>(common::Logs::HTTP(), fake);
    EXPECT_FALSE(services.Network->IsOnline()) << "offline until the item has run";
    EXPECT_EQ(services.Network->NetworkStatus(), network::connection::NetworkStatus::NoConnection);

    plat::testing::LogCapture logs;
    NetworkServiceBootstrapper item(services);
    BootstrapContext context;
    const plat::async::Task<> run = item.Execute(context);
    EXPECT_TRUE(harness.complete(run, 600, 0.125f));
    EXPECT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    std::vector<std::string> lines;
    // The requester logs through a log of its own, so filtering by tag keeps its lines out of the
    // exact comparisons.
    for (const auto& line : logs.lines())
        if (line.tag == "bootstrap") lines.push_back(line.text);
    common::Settings::Reset();
    return lines;
}

TEST(NetworkServiceBootstrapper, LogsTheFirstCheckAndPassesOnEveryEngineInTurn) {
    // The reply's Date header is the source of the logged server time, printed month first: 15 Nov
    // 1994 becomes 11/15/1994.
    const plat::net::HttpHeaders dated{{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    const std::vector<std::string> online = {
        "Checking network connection:", "Network status:",        " - IsOnline: True",
        " - NetworkStatus: Invalid",    " - HasServerTime: True", " - ServerTime: 11/15/1994 08:12:31"};
    // An empty 204 answer is enough to count as online.
    EXPECT_EQ(RunItem(FakeReply::respond(204, {}, dated)), online);
    const std::vector<std::string> offline = {
        "Checking network connection:", "Network status:",         " - IsOnline: False",
        " - NetworkStatus: Invalid",    " - HasServerTime: False", " - ServerTime: 01/01/0001 00:00:00"};
    EXPECT_EQ(RunItem(FakeReply::transport_failure(plat::net::TransportStatus::ConnectFailure)), offline)
        << "the second engine's item starts a listener of its own";
}

TEST(NetworkServiceBootstrapper, ItsDeadlineDoesNotCutTheFirstCheckShort) {
    network::connection::NCListenerSettings slow;
    slow.PingHost = "https://127.0.0.1:9/slow";
    // Longer than the 4 s reply, so the ping's own timeout cannot end the check first.
    slow.PingTimeoutInSeconds = 10.0f;
    // Within the requester's 5 s, past the item's 3 s.
    const std::vector<std::string> lines = RunItem(FakeReply::respond(200).after(4s), &slow);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], " - IsOnline: True") << "the answer of a check that took 4 s";
}

}  // namespace
}  // namespace zarn::tubeway2

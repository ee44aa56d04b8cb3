/*
 * Checks how HttpDownloader turns HTTP statuses, timeouts and broken bodies into results or
 * exceptions, and which of these it logs as errors. Each test tells the loopback service how to
 * answer a path, starts a download and runs the runtime until the task finishes, then looks at the
 * exception and the captured log lines together. The last test goes through
 * RemoteClientManifestReader and makes sure that the secret in the manifest's address appears
 * neither in the log nor in any exception message.
 */
#include "backend/citadel/http_downloader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/citadel/remote_client_manifest_reader.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/logs.hpp"
#include "loopback_gamedata_service.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::citadel::test {
namespace {

using namespace std::chrono_literals;
using plat::async::Task;
using testing::LoopbackGamedataService;

class HttpDownloaderTest : public testing::LoopbackGamedataTest {
protected:
    // Counts only lines that have both Error severity and the downloader's own prefix, so other
    // log output does not disturb the numbers. It covers everything since the log was last
    // cleared.
    std::size_t DownloadErrorLines() const {
        std::size_t n = 0;
        for (const plat::ConsoleLine& line : logs.lines())
            n += line.severity == plat::LogSeverity::Error && line.text.starts_with("Failed downloading: ") ? 1 : 0;
        return n;
    }

    Task<std::unique_ptr<plat::Stream>> Get(IDownloader& downloader, const std::string& path) {
        return downloader.Download("https://" + service.Host() + path, {});
    }
};
using HttpDownloader = HttpDownloaderTest;

TEST_F(HttpDownloader, StatusesBecomeResultsOrTheClientsFailures) {
    struct Case {
        int status;
        std::string type;  // empty: the body
        std::string message;
        std::size_t errorLines;
    };
    const std::string path = service.ReferencePath("main");
    const std::string address = "https://" + service.Host() + path;
    // A missing file is an expected outcome: 403 and 404 both give NotfoundException and no error
    // line. Server failures are logged once each, with 502 and 503 treated as being offline and
    // 500 as a network error that also states its status.
    const Case cases[] = {
        {200, "", "", 0},
        {403, "zarn::citadel::NotfoundException", "Failed downloading: " + address + ", reason: Forbidden", 0},
        {404, "zarn::citadel::NotfoundException", "Failed downloading: " + address + ", reason: Not Found", 0},
        {500, "zarn::http::NetworkException",
         "Failed downloading: " + address + ", status: 500 reason: Internal Server Error", 1},
        {502, "zarn::http::OfflineException", "Failed downloading: " + address + ", reason: Bad Gateway", 1},
        {503, "zarn::http::OfflineException", "Failed downloading: " + address + ", reason: Service Unavailable", 1},
    };
    citadel::HttpDownloader downloader(common::Logs::Citadel(), service.Requester());
    for (const Case& c : cases) {
        if (c.status == 200) service.Serve(path, "the body");
        else service.Fail(path, c.status);
        // Clearing here makes the count below belong to this row alone. Without it, the error of
        // the 500 row would be counted again for 502 and 503.
        logs.clear();
        Task<std::unique_ptr<plat::Stream>> download = Get(downloader, path);
        ASSERT_TRUE(testing::Finish(runtime, download)) << c.status;
        EXPECT_EQ(DownloadErrorLines(), c.errorLines) << c.status;
        if (c.type.empty()) {
            ASSERT_TRUE(download.is_succeeded()) << plat::message_of(download.exception());
            // The stream is held by a unique_ptr, which cannot be copied, so the result has to be
            // moved out of the task.
            std::unique_ptr<plat::Stream> body = std::move(download).result();
            EXPECT_TRUE(body->can_seek());
            EXPECT_EQ(testing::Text(*body), "the body");
            continue;
        }
        EXPECT_EQ(plat::type_name_of(download.exception()), c.type) << c.status;
        EXPECT_EQ(plat::message_of(download.exception()), c.message) << c.status;
        if (c.errorLines) {
            EXPECT_TRUE(
                logs.contains("Failed downloading: " + address + ", type: " + c.type + ", message: " + c.message));
        }
    }
    // The service's count is not reset between rows, so six rows must add up to six requests. A
    // retry after 502, for example, would make it seven.
    EXPECT_EQ(service.Count(path), std::size(cases)) << "one request each, nothing retried";
}

TEST_F(HttpDownloader, ATimeOutAndACutBodyReachTheCallerAsTheRequestersFailures) {
    const std::string stalled = service.ReferencePath("stalled");
    const std::string cut = service.ReferencePath("cut");
    service.Stall(stalled);
    service.Serve(cut, std::string(1000, 'x'));
    // The body has 1000 bytes and is cut at 100, so the client must notice that it is incomplete
    // and not hand over the part it received.
    service.Cut(cut, 100);
    // Long enough for a TLS handshake on a loaded machine under a sanitizer: only the stall may time out.
    citadel::HttpDownloader downloader(common::Logs::Citadel(), service.Requester(2s));

    Task<std::unique_ptr<plat::Stream>> timedOut = Get(downloader, stalled);
    ASSERT_TRUE(testing::Finish(runtime, timedOut));
    EXPECT_EQ(plat::type_name_of(timedOut.exception()), "zarn::http::TimeoutException");
    EXPECT_EQ(plat::message_of(timedOut.exception()), "Failed: GET https://" + service.Host() + stalled)
        << "unchanged from the requester";
    EXPECT_EQ(DownloadErrorLines(), 1u);
    EXPECT_TRUE(logs.contains("type: zarn::http::TimeoutException"));

    Task<std::unique_ptr<plat::Stream>> cutShort = Get(downloader, cut);
    ASSERT_TRUE(testing::Finish(runtime, cutShort));
    EXPECT_EQ(plat::type_name_of(cutShort.exception()), "zarn::http::NetworkException");
    // The log is not cleared between the two downloads, so this is the timeout's line plus one for
    // the cut body.
    EXPECT_EQ(DownloadErrorLines(), 2u);
}

TEST_F(HttpDownloader, NoLogLineOrMessageAboutTheClientManifestHoldsTheSecret) {
    const std::string path = service.ClientManifestPath();
    // Only the stall may time out: a shorter limit can end a request before the service counts it.
    auto downloader = std::make_shared<citadel::HttpDownloader>(common::Logs::Citadel(), service.Requester(2s));
    RemoteClientManifestReader reader(common::Logs::Citadel(), downloader, {service.Host()});
    const std::string secret = service.client().Secret;
    // An empty secret would make the search below meaningless, because an empty string is found at
    // the start of every line.
    ASSERT_FALSE(secret.empty());

    // Each step replaces the answer for the same path, so they must be run one at a time, each
    // followed by its own read. Together they cover a missing file, a server error, a timeout and
    // a broken body.
    const std::function<void()> failures[] = {
        [&] { service.Fail(path, 404); },
        [&] { service.Fail(path, 500); },
        [&] { service.Stall(path); },
        [&] {
            service.Serve(path, testing::Fixture("client_manifest.json"));
            service.Cut(path, 10);
        },
    };
    std::vector<std::string> messages;
    for (const auto& fail : failures) {
        fail();
        Task<std::unique_ptr<plat::Stream>> read = reader.ReadClientManifest(service.Identifier(), {});
        ASSERT_TRUE(testing::Finish(runtime, read));
        ASSERT_TRUE(read.is_faulted());
        // Follows the chain of inner exceptions, since a wrapped failure may name the address even
        // when the outer message does not. Rethrowing is the way to reach the object behind the
        // pointer. The loop ends when there is no inner exception, or at a type that cannot carry
        // one.
        for (std::exception_ptr e = read.exception(); e;) {
            messages.push_back(plat::message_of(e));
            try {
                std::rethrow_exception(e);
            } catch (const plat::Exception& failure) {
                e = failure.inner();
            } catch (...) {
                e = nullptr;
            }
        }
    }
    EXPECT_EQ(service.Count(path), 4u);
    // Makes sure there is something to search: with an empty log the loop below would pass without
    // checking anything.
    ASSERT_GE(logs.lines().size(), 4u);
    for (const plat::ConsoleLine& line : logs.lines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        // Looks for a short fragment as well, so a line that shows only a part is caught and not
        // just one with the full value.
        EXPECT_EQ(line.text.find("s3cr"), std::string::npos) << line.text;
    }
    for (const std::string& message : messages) EXPECT_EQ(message.find("s3cr"), std::string::npos) << message;
    EXPECT_TRUE(logs.contains("/android/***/manifest.json")) << "the address is named, with the secret hidden";
}

}  // namespace
}  // namespace zarn::citadel::test

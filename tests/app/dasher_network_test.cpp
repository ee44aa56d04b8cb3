// The game's connectivity check against a server on this machine: the persistent settings name
// the ping address, as a deployment's would. In virtual time a ping's limit is virtual and its
// transfer real, so what a ping answers depends on the machine; that it never holds the game does not.
#include <gtest/gtest.h>

#include <string>

#include "app/dasher_process.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"
#include "support/answered_consent.hpp"
#include "support/listener_settings.hpp"
#include "support/temp_folder.hpp"

namespace {

using plat::testing::LoopbackHttpServer;
using plat::testing::LoopbackReply;
using zarn::testing::RunDasher;

TEST(DasherNetwork, APingThatIsNeverAnsweredDoesNotHoldTheGameAtItsEnd) {
    LoopbackHttpServer server;
    server.route("GET", "/ping", LoopbackReply::silent());
    zarn::testing::TempFolder data;
    zarn::testing::WritePingSettings(data.path(), server.url("/ping"));
    // Frames for ten checks, so that one is under way at the end. In virtual time the frames race
    // the transfer's real time: on a machine loaded enough, no ping reaches the server at all.
    const auto r = RunDasher(zarn::testing::kAnswerConsent +
                             ("--frames 3000 --content " ZARN_SOURCE_DIR "/content --data " + data.path().string()));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find(" - IsOnline: False"), std::string::npos) << "the ping timed out\n" << r.output;
    EXPECT_NE(r.output.find("start-up Initialized, state Home"), std::string::npos) << r.output;
    if (server.count("/ping") == 0) GTEST_SKIP() << "no ping reached the server while the game ran";
}

}  // namespace

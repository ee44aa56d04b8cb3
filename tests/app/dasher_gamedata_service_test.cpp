// dasher against a gamedata service on this machine, in real time (--realtime): the persistent
// settings point the client's hosts and the connectivity ping at the service, as a deployment's
// would, and --ca-file trusts its certificate only.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/dasher_process.hpp"
#include "backend/loopback_gamedata_service.hpp"
#include "platform/sys/crypto.hpp"
#include "support/citadel_sets.hpp"
#include "support/citadel_settings_file.hpp"
#include "support/listener_settings.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using zarn::citadel::testing::LoopbackGamedataService;
using zarn::testing::DasherProcess;
using zarn::testing::RunDasher;

const std::string kSecret = "test-secret";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string Sha1Of(const std::string& bytes) { return plat::sys::hex_lower(plat::sys::sha1(plat::as_bytes(bytes))); }

// A client manifest for the game's version that offers the set.
std::string ClientManifestOffering(const std::string& key) {
    return R"({"game": "dasher", "secret": ")" + kSecret +
           R"(", "version": "0.1.0", "platform": "android", "lifecycle": "production", "gamedata": ")" + key + R"("})";
}

class DasherGamedataService : public ::testing::Test {
protected:
    zarn::testing::TempFolder folder;
    const fs::path data = folder / "data";
    const fs::path certificates = folder / "certificates";
    std::unique_ptr<LoopbackGamedataService> service;
    std::string host;  // the service's, kept when it stops so that the settings name a closed port

    DasherGamedataService() {
        fs::create_directories(certificates);
        StartService();
    }

    void StartService() {
        service = std::make_unique<LoopbackGamedataService>(
            certificates, LoopbackGamedataService::Client{"dasher", "0.1.0", "android", kSecret});
        host = service->Host();
        service->Serve("/ping", "");
        WriteSettings();
    }
    void StopService() { service.reset(); }

    // Every key each file always takes.
    void WriteSettings() {
        zarn::testing::WriteCitadelSettings(data, host, kSecret);
        zarn::testing::WritePingSettings(data, "https://" + host + "/ping");
    }

    // The service offers the shipped set under another version; its key.
    std::string OfferNewSet(const std::string& version) {
        const std::string key = service->ServeSet(zarn::testing::ShippedSetAs(version, folder / version));
        service->ServeClientManifest(ClientManifestOffering(key));
        return key;
    }

    std::vector<std::string> Arguments(int frames) const {
        return {"--answer-consent", "--realtime",
                "--frames",         std::to_string(frames),
                "--content",        ZARN_SOURCE_DIR "/content",
                "--data",           data.string(),
                "--ca-file",        (certificates / "gamedata.cert.pem").string()};
    }
    std::string CommandLine(int frames) const {
        std::string line;
        for (const std::string& a : Arguments(frames)) line += (line.empty() ? "" : " ") + a;
        return line;
    }

    // Every object file in the store is named by the SHA-1 of its bytes.
    void ExpectEveryStoredObjectVerifies() {
        const fs::path objects = data / "citadel" / "gamedata" / "objects";
        if (!fs::exists(objects)) return;
        const std::regex named("([0-9a-f]{40})-.*");
        for (const auto& entry : fs::directory_iterator(objects)) {
            std::smatch m;
            const std::string name = entry.path().filename().string();
            if (!std::regex_match(name, m, named)) continue;
            EXPECT_EQ(Sha1Of(ReadFile(entry.path())), m[1].str()) << name << " holds other bytes than its hash";
        }
    }
};

TEST_F(DasherGamedataService, TheFirstRunPinsTheServicesSetAndARunWithoutTheServiceLoadsItAsPinned) {
    const std::string key = OfferNewSet("2027.1.1");
    const auto first = RunDasher(CommandLine(600));
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_NE(first.output.find("Gamedata updated"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(" - Origin: Pinned"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(" - Key: " + key), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("start-up Initialized, state Home"), std::string::npos) << first.output;

    StopService();
    const auto second = RunDasher(CommandLine(600));
    ASSERT_EQ(second.exit_code, 0) << second.output;
    EXPECT_NE(second.output.find("No internet connection available, skipping citadel update"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find(" - Origin: Pinned"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find(" - Key: " + key), std::string::npos) << second.output;
    ExpectEveryStoredObjectVerifies();
}

TEST_F(DasherGamedataService, AStalledServiceStartsWithThePinnedSetAndARunEndingMidUpdateExitsPromptly) {
    const std::string pinned = OfferNewSet("2027.1.1");
    ASSERT_EQ(RunDasher(CommandLine(600)).exit_code, 0);

    // The ping answers, the client manifest never does: the request's limit gives up on it.
    service->Stall(service->ClientManifestPath());
    const auto stalled = RunDasher(CommandLine(600));
    ASSERT_EQ(stalled.exit_code, 0) << stalled.output;
    EXPECT_NE(stalled.output.find("Error while updating citadel manifest, stopping further updates"), std::string::npos)
        << stalled.output;
    EXPECT_NE(stalled.output.find(" - Origin: Pinned"), std::string::npos) << stalled.output;
    EXPECT_NE(stalled.output.find(" - Key: " + pinned), std::string::npos) << stalled.output;
    EXPECT_NE(stalled.output.find("start-up Initialized, state Home"), std::string::npos) << stalled.output;

    // Frames that end while the update still waits on the service.
    const auto started = std::chrono::steady_clock::now();
    const auto cut = RunDasher(CommandLine(60));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(cut.exit_code, 0) << cut.output;
    EXPECT_EQ(cut.output.find("Loaded gamedata..."), std::string::npos) << "the update was still waiting\n"
                                                                        << cut.output;
    // Not a timing goal: a run that waited for the stalled request would take its whole limit.
    EXPECT_LT(took, std::chrono::seconds(4)) << cut.output;
}

TEST_F(DasherGamedataService, ARunKilledWhileObjectsDownloadRestartsOnStoredOrShippedDataThatVerifies) {
    // Objects the package does not hold, so that each is downloaded.
    const std::string key = service->ServeSet(zarn::testing::ChangedShippedSet("2027.1.1", folder / "changed"));
    service->ServeClientManifest(ClientManifestOffering(key));
    // One object never arrives, so the kill comes while the set downloads.
    const std::string stalledObject = service->ObjectPath(key, "ladders.json");
    service->Stall(stalledObject);
    {
        DasherProcess game(Arguments(1200));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput("Updating gamedata")) << game.Output();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (service->Count(stalledObject) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GT(service->Count(stalledObject), 0u) << game.Output();
        game.Kill();
    }
    ExpectEveryStoredObjectVerifies();

    StopService();
    const auto restarted = RunDasher(CommandLine(600));
    ASSERT_EQ(restarted.exit_code, 0) << restarted.output;
    EXPECT_NE(restarted.output.find("Loaded gamedata..."), std::string::npos) << restarted.output;
    EXPECT_TRUE(restarted.output.find(" - Origin: Static") != std::string::npos ||
                restarted.output.find(" - Origin: Pinned") != std::string::npos)
        << restarted.output;
    EXPECT_EQ(restarted.output.find(" - Key: " + key), std::string::npos) << "the set never finished downloading\n"
                                                                          << restarted.output;
    EXPECT_NE(restarted.output.find("start-up Initialized, state Home"), std::string::npos) << restarted.output;
    ExpectEveryStoredObjectVerifies();
}

}  // namespace

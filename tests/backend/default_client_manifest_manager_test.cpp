/*
 * Checks how client manifests are pulled from the service, stored and loaded again, using the real
 * stored, shipped and remote readers on a temporary folder. A pull fetches, validates and then
 * stores a manifest; a load takes the stored copy and turns to the shipped one if that is absent
 * or unusable, without asking the service. Manifests carry a "marker" in their metadata, and the
 * tests compare it to tell which source an answer came from.
 */
#include "backend/citadel/default_client_manifest_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/citadel/builtin_client_manifest_reader.hpp"
#include "backend/citadel/http_downloader.hpp"
#include "backend/citadel/remote_client_manifest_reader.hpp"
#include "backend/citadel/stored_client_manifest_reader.hpp"
#include "citadel_client_fixture.hpp"
#include "meta/storage/file_storage_factory.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;

class DefaultClientManifestManager : public testing::CitadelClientTest {
protected:
    // Built in a member initializer, which works because Manager() uses only members of the base
    // class. It must not come to use storedFile, which is initialized after it.
    std::unique_ptr<zarn::citadel::DefaultClientManifestManager> manager = Manager();
    // The one file a pull writes. The tests look for it here also after asking for the variant
    // "blue".
    const fs::path storedFile =
        data / "citadel" / "client" / "manifest" / StoredClientManifestReader::ManifestKey(service.Identifier());

    std::unique_ptr<zarn::citadel::DefaultClientManifestManager> Manager() {
        // The root and the "client/manifest" prefix below together give the folder of storedFile;
        // a change to either must be made in both places.
        const tubeway2::FileStorageFactory files((data / "citadel").string());
        return std::make_unique<zarn::citadel::DefaultClientManifestManager>(
            common::Logs::Citadel(),
            std::make_shared<StoredClientManifestReader>(common::Logs::Citadel(), files.Create({"client/manifest"})),
            std::make_shared<BuiltinClientManifestReader>(common::Logs::Citadel(),
                                                          plat::PackageFiles(package / "citadel" / "client")),
            std::make_shared<RemoteClientManifestReader>(
                common::Logs::Citadel(), std::make_shared<HttpDownloader>(common::Logs::Citadel(), service.Requester()),
                RemoteClientManifestReader::Configuration{service.Host()}));
    }

    // Turns each outcome into text, so one comparison covers success and failure. A failed task
    // gives "type: message", and a task that does not end in time gives "still running" instead of
    // blocking the test.
    std::string Marker(plat::async::Task<ClientManifest> task) {
        if (!testing::Finish(runtime, task)) return "still running";
        if (!task.is_succeeded())
            return plat::type_name_of(task.exception()) + ": " + plat::message_of(task.exception());
        const ClientManifest manifest = std::move(task).result();
        return manifest.Metadata.count("marker") ? manifest.Metadata.at("marker") : "no marker";
    }
};

TEST_F(DefaultClientManifestManager, AVariantTheServiceDoesNotKnowFallsBackToTheDefaultWhichIsStored) {
    for (const int status : {403, 404}) {
        // The copy stored for 403 would otherwise make the checks for 404 pass without a new
        // store.
        fs::remove(storedFile);
        service.ServeClientManifest(ClientManifestText("default"));
        service.Fail(service.ClientManifestPath("blue"), status);
        EXPECT_EQ(Marker(manager->Pull(service.Identifier("blue"), {})), "default") << status;
        // Loading "blue" finds the default manifest that the pull stored in its place.
        EXPECT_EQ(Marker(manager->Load(service.Identifier("blue"), {})), "default") << status;
        EXPECT_TRUE(fs::exists(storedFile)) << status;
    }
}

TEST_F(DefaultClientManifestManager, AVariantAnsweredWithAServerErrorFailsWithoutTheDefault) {
    service.ServeClientManifest(ClientManifestText("default"));
    service.Fail(service.ClientManifestPath("blue"), 500);
    EXPECT_TRUE(Marker(manager->Pull(service.Identifier("blue"), {})).starts_with("zarn::http::NetworkException"))
        << "the server error passes on";
    // The default was available but never asked for: only 403 and 404 mean an unknown variant,
    // while a 500 says nothing about it.
    EXPECT_EQ(service.Count(service.ClientManifestPath()), 0u);
    EXPECT_FALSE(fs::exists(storedFile));
}

TEST_F(DefaultClientManifestManager, AfterAPullLoadGivesThePulledManifestForAnyVariant) {
    service.ServeClientManifest(ClientManifestText("pulled"));
    ASSERT_EQ(Marker(manager->Pull(service.Identifier(), {})), "pulled");
    // "green" was never pulled. The stored copy answers for it too, so the variant plays no part
    // in finding the file.
    for (const char* variant : {"default", "green"})
        EXPECT_EQ(Marker(manager->Load(service.Identifier(variant), {})), "pulled") << variant;
    EXPECT_EQ(testing::ReadText(storedFile), ClientManifestText("pulled")) << "kept as fetched";
}

TEST_F(DefaultClientManifestManager, ANewManifestThatIsNotValidIsRefusedAndNotStored) {
    // This text parses but lacks required fields, so it fails in validation; the lone "{" further
    // down fails earlier, in parsing. Neither may reach the store.
    service.ServeClientManifest(R"({"game":"dasher"})");
    EXPECT_EQ(Marker(manager->Pull(service.Identifier(), {})),
              "zarn::citadel::ValidationException: zarn::citadel::ClientManifest was invalid");
    service.ServeClientManifest("{");
    EXPECT_TRUE(Marker(manager->Pull(service.Identifier(), {})).starts_with("zarn::citadel::ParsingException"));
    EXPECT_FALSE(fs::exists(storedFile));
}

TEST_F(DefaultClientManifestManager, WithoutAUsableStoredCopyTheShippedOneLoads) {
    struct Case {
        const char* name;
        const char* stored;  // null: none
        bool warns;
    };
    // A missing copy is normal on a first start and gives no warning. A copy that exists but
    // cannot be used gives exactly one, whether parsing or validation refused it.
    const Case cases[] = {
        {"first start", nullptr, false},
        {"stored copy does not parse", "{\"game\":", true},
        {"stored copy is not valid", R"({"game":"dasher","secret":"s","version":"1.0","platform":"android"})", true},
    };
    for (const Case& c : cases) {
        // Removing a file that does not exist is no error, so this also works for the first row.
        fs::remove(storedFile);
        if (c.stored) testing::WriteText(storedFile, c.stored);
        logs.clear();
        EXPECT_EQ(Marker(manager->Load(service.Identifier(), {})), "shipped") << c.name;
        EXPECT_EQ(logs.contains("Stored client manifest was invalid: dasher/1.0/android (default)"), c.warns) << c.name;
        EXPECT_EQ(logs.count(plat::LogSeverity::Warning), c.warns ? 1u : 0u) << c.name;
    }
    EXPECT_EQ(service.TotalCount(), 0u) << "loading never asks the service";

    // With the shipped copy gone as well, no source is left, and only then does a load fail.
    fs::remove(package / "citadel" / "client" / "manifest.json");
    fs::remove(storedFile);
    EXPECT_EQ(Marker(manager->Load(service.Identifier(), {})),
              "zarn::citadel::NotfoundException: Client manifest not found streaming assets: dasher/1.0/android "
              "(default)");
}

}  // namespace
}  // namespace zarn::citadel

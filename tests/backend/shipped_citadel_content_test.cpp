// The gamedata and client manifest shipped in content/package, read as the game reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/citadel/builtin_client_manifest_reader.hpp"
#include "backend/citadel/builtin_gamedata_reader.hpp"
#include "backend/citadel/default_citadel_settings.hpp"
#include "backend/model/citadel/citadel_json.hpp"
#include "backend/model/citadel/client_manifest.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/gamedata_objects.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/log.hpp"
#include "core/settings/settings_io.hpp"
#include "core/settings/settings_manager.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;
using testing::Finish;
using testing::Sha1Of;
using testing::Text;

// Points into the source tree, so the tests read the content as it is checked in.
const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";

// Gives each test a runtime and a view of the package's citadel folder. The clock is declared
// before the runtime because the runtime is constructed from it.
class ShippedCitadelContent : public ::testing::Test {
protected:
    plat::RealClock clock;
    plat::async::Runtime runtime{clock};
    const plat::PackageFiles citadel = plat::PackageFiles(kPackage).scoped("citadel");

    // Drives the task on the fixture's runtime and returns its result, so the asynchronous reader
    // calls below can be written as plain expressions.
    template <class T>
    T Run(plat::async::Task<T> task) {
        EXPECT_TRUE(Finish(runtime, task));
        return task.result();
    }
};

TEST_F(ShippedCitadelContent, TheShippedSetIsValidHashedAndParses) {
    BuiltinGamedataReader reader(common::Log::Null(), citadel.scoped("gamedata"));
    // The key comes first because it is half of the identifier under which the manifest and its
    // objects are then read.
    const std::string key = Run(reader.ReadManifestKey({}));
    const GamedataIdentifier set{"dasher", key};
    auto manifestStream = Run(reader.ReadManifest(set, {}));
    // The text is kept as read, since the hash covers its exact bytes: even a changed line ending
    // would give another key.
    const std::string manifestText = Text(*manifestStream);
    EXPECT_EQ(Sha1Of(manifestText), key) << "the set's key is its manifest's SHA-1";
    const auto manifest = CitadelJson::Deserialize<GamedataManifest>(manifestText);
    // Stops the test here, as the manifest is dereferenced from now on.
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->IsValid()) << "a manifest with its game and version";
    EXPECT_EQ(manifest->Game, "dasher") << "the settings' game";

    std::vector<GamedataObject> objects;
    for (const auto& [name, entry] : manifest->Objects) {
        // Adds the object's name to failures inside the loop, including those raised in Run.
        SCOPED_TRACE(name);
        // A manifest's file name is not used as the package path directly; PackageFileName maps it
        // first, and the path is relative to the citadel folder.
        EXPECT_TRUE(citadel.exists("gamedata/" + BuiltinGamedataReader::PackageFileName(entry.Filename)))
            << entry.Filename << " resolves in the package";
        const GamedataObjectIdentifier object(set, name, entry.Filename, entry.Key);
        // The reader hands nothing out before its hash matches.
        objects.push_back({object, Run(reader.ReadObject(object, {}))});
    }
    // The names that must be present. The manifest may list more, and the loop above has read
    // those too.
    const std::vector<std::string> names{"dashers", "countries", "perks", "ladders", "mysteryBox"};
    for (const std::string& name : names) EXPECT_TRUE(manifest->Objects.contains(name)) << name;
    // Parses the objects together, so content that hashes correctly but does not fit the model
    // still fails here. The vector is moved from and not used again.
    const tubeway2::Gamedata::Collection collection =
        tubeway2::Gamedata::Collection::FromGamedataObjects(GamedataObjects(std::move(objects)));
    EXPECT_FALSE(collection.Dashers.Dashers.empty());
}

TEST_F(ShippedCitadelContent, TheShippedClientManifestIsValidAndOffersTheShippedSet) {
    BuiltinClientManifestReader reader(common::Log::Null(), citadel.scoped("client"));
    auto stream = Run(reader.ReadClientManifest(ClientIdentifier{}, {}));
    const auto manifest = CitadelJson::Deserialize<ClientManifest>(*stream);
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->IsValid());
    EXPECT_EQ(manifest->Game, "dasher");
    // Written out as a literal, so a new version in the manifest needs a change here too.
    EXPECT_EQ(manifest->Version, "0.1.0") << "the application's version";
    EXPECT_EQ(manifest->Platform, "android");
    EXPECT_EQ(manifest->Lifecycle, ManifestLifecycle::production);
    // Ties two shipped files together: the client manifest must name the SHA-1 of the gamedata
    // manifest, the same value the test above compares with the set's key. Editing the gamedata
    // manifest alone breaks both tests.
    EXPECT_EQ(manifest->Gamedata, Sha1Of(testing::ReadText(kPackage / "citadel" / "gamedata" / "manifest.json")))
        << "tools/gamedata_keys.py writes the shipped set's key";
    // Every address is a closed port of this machine: a build sends nothing elsewhere.
    for (const std::string key : {"meta-dev", "meta-stage", "meta-prod"}) {
        // The presence check has to stop the test, because at() throws for a missing key.
        ASSERT_TRUE(manifest->Services.contains(key)) << key;
        EXPECT_TRUE(manifest->Services.at(key).starts_with("https://127.0.0.1:9/")) << key;
    }
    for (const std::string key : {"terms_url", "privacy_url", "support_url"}) {
        ASSERT_TRUE(manifest->Metadata.contains(key)) << key;
        EXPECT_TRUE(manifest->Metadata.at(key).starts_with("https://127.0.0.1:9/")) << key;
    }

    // The shipped settings name the same game and dummy secret, closed local ports and plain
    // stored objects.
    common::SettingsManager settings(nullptr, {std::make_shared<common::SettingsReaderStreamingAssets>(
                                                  std::make_shared<common::SettingsSerializerJson>(),
                                                  plat::PackageFiles(kPackage).scoped("settings"))});
    // The manager has a single reader, over the package's settings folder, so no other reader can
    // override what is shipped.
    const auto shipped = settings.Fetch<DefaultCitadelSettings>();
    EXPECT_EQ(shipped->Game, manifest->Game);
    // Settings and client manifest each carry a copy of the secret, and the two have to change
    // together.
    EXPECT_EQ(shipped->Secret, manifest->Secret);
    EXPECT_FALSE(shipped->UseEncryption);
    // These are bare hosts with a port and are compared whole, unlike the manifest's addresses,
    // which include the scheme and a path.
    for (const std::string& host :
         {shipped->HostnameManifests, shipped->HostnameGamedata, shipped->HostnameGamedataReferences})
        EXPECT_EQ(host, "127.0.0.1:9");
}

}  // namespace
}  // namespace zarn::citadel

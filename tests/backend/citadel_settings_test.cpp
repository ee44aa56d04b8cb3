/*
 * Checks how the citadel settings are merged from files and what the client built from them does
 * on disk. Loaded writes the shipped and persistent files, configures the shared settings and
 * merges them over the defaults; UpdateAndPin drives a built client through one update against the
 * test service. The remaining tests look at the folders, the encryption and the arguments that the
 * builder refuses. The shared settings outlive a single test, so they are reset after each one.
 */
#include "backend/citadel/default_citadel_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/citadel/citadel_update_helper.hpp"
#include "backend/citadel/default_citadel_builder.hpp"
#include "backend/citadel/default_citadel_service_wrapper.hpp"
#include "citadel_client_fixture.hpp"
#include "core/settings/settings.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;

class CitadelSettings : public testing::CitadelClientTest {
protected:
    // Settings configured by one test would otherwise still be in force in the next.
    ~CitadelSettings() override { common::Settings::Reset(); }

    // The shared settings as the builder reads them, from a shipped and a persistent file.
    DefaultCitadelSettings Loaded(const std::string& shippedFile, const std::string& persistentFile) {
        // An empty argument writes nothing and removes nothing, so a file from an earlier call in
        // the same test stays in force. Both files must be in place before Configure and Fetch
        // read them.
        if (!shippedFile.empty()) testing::WriteText(package / "settings" / "zarn.citadel.default.json", shippedFile);
        if (!persistentFile.empty())
            testing::WriteText(data / "settings" / "zarn.citadel.default.json", persistentFile);
        common::Settings::Configure(data, plat::PackageFiles(package));
        DefaultCitadelSettings settings = DefaultCitadelSettings::Defaults("1.0");
        settings.MergeSettings(*common::Settings::Fetch<DefaultCitadelSettings>(true));
        return settings;
    }

    // True only if the update finished and the gamedata signal ended true. is_done is asked before
    // result, so a signal that was never set gives false instead of a read of an unfinished task.
    // The manifest signal is not looked at.
    bool UpdateAndPin(const std::shared_ptr<DefaultCitadelService>& citadel) {
        plat::async::TaskCompletionSource<bool> manifest, gamedata;
        const auto update = common::CitadelUpdateHelper::UpdateClientManifestAndGamedata(
            common::Log::Null(), std::make_shared<common::DefaultCitadelServiceWrapper>(citadel), manifest, gamedata,
            {});
        return testing::Finish(runtime, update) && gamedata.task().is_done() && gamedata.task().result();
    }
};

TEST_F(CitadelSettings, FilesMergeTextsWhenNotBlankTheSwitchAlwaysAndNeverThePlatform) {
    // The persistent file is merged after the shipped one: b.test replaces a.test, the blank
    // Secret leaves shipped alone, and the missing UseEncryption overwrites true with false.
    // Neither Platform number has an effect, as the identifier below still says android.
    const DefaultCitadelSettings settings =
        Loaded(R"({"Game":"dasher","Secret":"shipped","UseEncryption":true,"Platform":2,"HostnameGamedata":"a.test"})",
               R"({"Secret":"  ","ForcedGamedataReference":"   ","HostnameGamedata":"b.test","Platform":4})");
    EXPECT_EQ(settings.Game, "dasher");
    EXPECT_EQ(settings.Secret, "shipped") << "a blank text keeps the earlier value";
    EXPECT_EQ(settings.HostnameGamedata, "b.test");
    EXPECT_FALSE(settings.UseEncryption) << "a file without the switch turns it off";
    EXPECT_FALSE(settings.MakeForcedGamedataIdentifier()) << "a reference of spaces is none";
    EXPECT_EQ(settings.MakeClientIdentifier(), ClientIdentifier("dasher", "1.0", "android", "shipped", "default"));
    EXPECT_EQ(settings.PersistantPath, "citadel");
    EXPECT_EQ(settings.BuiltinPath, "citadel");
    EXPECT_EQ(settings.HostnameManifests, "127.0.0.1:9") << "the default hosts send nothing anywhere";

    DefaultCitadelSettings forced = settings;
    // This call rewrites only the persistent file; the shipped one from the first call is still
    // there. The reference is no longer blank, so an identifier is made from Game and main.
    forced.MergeSettings(Loaded("", R"({"ForcedGamedataReference":"main","UseEncryption":true})"));
    EXPECT_EQ(forced.MakeForcedGamedataIdentifier(), (GamedataIdentifier{"dasher", "main"}));
    EXPECT_TRUE(forced.UseEncryption);
}

TEST_F(CitadelSettings, PlatformTexts) {
    using Kind = DefaultCitadelSettingsPlatform::Kind;
    EXPECT_EQ(DefaultCitadelSettingsPlatform::ToString(Kind::Default), "standalone");
    EXPECT_EQ(DefaultCitadelSettingsPlatform::ToString(Kind::Android), "android");
    EXPECT_EQ(DefaultCitadelSettingsPlatform::ToString(Kind::IOS), "ios");
    EXPECT_EQ(DefaultCitadelSettingsPlatform::ToString(Kind::Standalone), "standalone");
    EXPECT_EQ(DefaultCitadelSettingsPlatform::ToString(Kind::Amazon), "amazon");
    // A number outside the enumeration falls back to the same text as Default.
    EXPECT_EQ(DefaultCitadelSettingsPlatform::ToString(static_cast<Kind>(9)), "standalone");
}

TEST_F(CitadelSettings, AnotherPersistantPathMovesEveryFolderAndTheOldPinIsNotRead) {
    service.ServeSet(served.Folder);
    service.ServeClientManifest(ClientManifestText("served", served.Key));
    // Pins a set under the default path first, so that the moved client has an old pin it could
    // wrongly find.
    ASSERT_TRUE(UpdateAndPin(Build()));
    DefaultCitadelSettings settings = Settings();
    settings.PersistantPath = "elsewhere/citadel";
    settings.UseEncryption = true;
    auto moved = Build(settings);
    // Static shows that the pin is looked up under the new path, where nothing has been stored
    // yet.
    EXPECT_EQ(Await(moved->ReadCurrentGamedataKey({})).Origin, GamedataOrigin::Static);
    ASSERT_TRUE(UpdateAndPin(moved));
    const fs::path root = data / "elsewhere" / "citadel";
    // is_empty throws for a path that does not exist, so the loop also proves that each folder was
    // made.
    for (const char* folder : {"client/manifest", "gamedata/manifest", "enc/gamedata/objects", "configuration"})
        EXPECT_FALSE(fs::is_empty(root / folder)) << folder;
    // With encryption on, objects go below enc, and the plain folder must not appear beside it.
    EXPECT_FALSE(fs::exists(root / "gamedata" / "objects"));
}

TEST_F(CitadelSettings, WithEncryptionOnlyTheObjectsAreEncrypted) {
    service.ServeSet(served.Folder);
    service.ServeClientManifest(ClientManifestText("served", served.Key));
    DefaultCitadelSettings settings = Settings();
    settings.UseEncryption = true;
    auto citadel = Build(settings);
    ASSERT_TRUE(UpdateAndPin(citadel));
    const fs::path root = data / "citadel";
    EXPECT_EQ(testing::ReadText(root / "gamedata" / "manifest" / served.Key), served.ManifestText);
    EXPECT_TRUE(testing::ReadText(root / "configuration" / "pinned").starts_with(R"({"version":"1.0")"));
    EXPECT_TRUE(testing::ReadText(root / "client" / "manifest" / "dasher.1.0.android").starts_with("{"));
    const fs::path object = root / "enc" / "gamedata" / "objects" / (served.ObjectHash("gamma") + "-gamma");
    ASSERT_TRUE(fs::exists(object));
    // [30] is the plain content of gamma, so finding it in the file would mean that the object was
    // stored unencrypted.
    EXPECT_EQ(testing::ReadText(object).find("[30]"), std::string::npos);
    // A newly built client has to read the set back from disk, which proves that the stored object
    // can be decrypted again.
    GamedataWithMetaInformation loaded = Await(Build(settings)->LoadGamedataWithMetaInformation({}));
    EXPECT_EQ(loaded.Origin, GamedataOrigin::Pinned);
    EXPECT_EQ(testing::Text(*loaded.Objects["gamma"]->Stream), "[30]");
}

TEST_F(CitadelSettings, AFolderOutsideTheDataFolderFailsConstruction) {
    // The paths leave the data folder in different ways: by a leading step up, as an absolute
    // path, by climbing out midway (a/../../b goes down one and up two), with backslashes, and as
    // a bare step up.
    for (const char* path : {"../citadel", "/tmp/citadel", "a/../../b", "a\\..\\b", ".."}) {
        DefaultCitadelSettings settings = Settings();
        settings.PersistantPath = path;
        try {
            Build(settings);
            ADD_FAILURE() << path << " was taken";
        } catch (const plat::ArgumentException& e) {
            EXPECT_EQ(e.param_name(), "PersistantPath") << path;
            EXPECT_TRUE(std::string(e.what()).starts_with("PersistantPath must be a folder inside the data folder"))
                << e.what();
        }
    }
    // The refusal has to come before any folder is created.
    EXPECT_FALSE(fs::exists(folder / "citadel"));
    DefaultCitadelSettings settings = Settings();
    settings.BuiltinPath = "../outside";
    EXPECT_THROW(Build(settings), plat::ArgumentException) << "the package refuses paths that leave it";
}

TEST_F(CitadelSettings, TheBuilderRefusesAbsentSettingsAndRequester) {
    try {
        // Each call leaves out exactly one argument, so param_name can be tied to it.
        DefaultCitadelBuilder::FromSettings(nullptr, common::Log::Null(), service.Requester(),
                                            {data, plat::PackageFiles(package)});
        ADD_FAILURE();
    } catch (const plat::ArgumentException& e) {
        EXPECT_EQ(e.param_name(), "settings");
        EXPECT_TRUE(std::string(e.what()).starts_with("DefaultCitadelSettings cannot be null")) << e.what();
    }
    try {
        DefaultCitadelBuilder::FromSettings(std::make_shared<DefaultCitadelSettings>(Settings()), common::Log::Null(),
                                            nullptr, {data, plat::PackageFiles(package)});
        ADD_FAILURE();
    } catch (const plat::ArgumentException& e) {
        EXPECT_EQ(e.param_name(), "requester");
        EXPECT_TRUE(std::string(e.what()).starts_with("IHttpRequester cannot be null")) << e.what();
    }
}

}  // namespace
}  // namespace zarn::citadel

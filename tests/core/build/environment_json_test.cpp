/*
 * Checks how JSON text is laid over an existing client or build record. Keys that the text names
 * replace fields, other fields stay as they were and unknown keys are skipped. A text that fails
 * to parse or holds a wrong type throws and leaves the record as it was. Reading sets a build's
 * client id but links no record; it can only drop a link whose id no longer fits.
 */
#include "core/build/environment_json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build/build_environment.hpp"
#include "core/build/client_environment.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::common {
namespace {

TEST(EnvironmentJson, ClientFileOverwritesOnlyTheKeysItNames) {
    // Starts from defaults, so any field the text leaves out can be checked against its default
    // value.
    ClientEnvironment client;
    // Two notations for choices appear here. The architecture is a plain number, while the
    // scripting implementation and the compression are objects with an "id". The extra "note" and
    // the nested "futureSetting" are unknown and must be skipped whole, so newer files stay
    // readable.
    EnvironmentJson::Overwrite(client, R"({
        "id": "qa", "priority": 15, "environmentScriptingDefine": "CLIENT_QA",
        "iOSArchitecture": 1,
        "scriptingImplementation": {"id": "JitRuntime"},
        "showDebugLabels": true, "scriptDebugging": true,
        "compression": {"id": "lz4hc", "note": "ignored"},
        "additionalScriptingDefines": ["CHEATS", "VERBOSE"],
        "futureSetting": {"nested": [1, 2, {"x": null}]}
    })");
    EXPECT_EQ(client.Id(), "qa");
    EXPECT_EQ(client.Priority(), 15);
    EXPECT_EQ(client.EnvironmentScriptingDefine(), "CLIENT_QA");
    // The number 1 in the text selects ARM64.
    EXPECT_EQ(client.IOSArchitecture(), iOSArchitectureEnum::ARM64);
    EXPECT_EQ(client.ScriptingImplementation(), ScriptingImplementationType::JitRuntime);
    EXPECT_TRUE(client.ShowDebugLabels());
    EXPECT_TRUE(client.ScriptDebugging());
    // The text says "lz4hc" in lower case and still finds the LZ4HC entry.
    EXPECT_EQ(client.Compression(), CompressionType::LZ4HC);
    EXPECT_EQ(client.AdditionalScriptingDefines(), (std::vector<std::string>{"CHEATS", "VERBOSE"}));
    // Not named: the defaults stay.
    EXPECT_FALSE(client.BuiltInEnvironment());
    EXPECT_FALSE(client.ShowDebugMenu());
    EXPECT_FALSE(client.WaitForManagedDebugger());
    EXPECT_EQ(client.AndroidMinification(), AndroidMinificationType::None);

    // A second text changes only what it names.
    EnvironmentJson::Overwrite(client, R"({"showDebugMenu": true, "androidMinification": {"id": "proguard"}})");
    EXPECT_TRUE(client.ShowDebugMenu());
    EXPECT_EQ(client.AndroidMinification(), AndroidMinificationType::ProGuard);
    // Set by the first text and not named by the second, so it has to survive.
    EXPECT_EQ(client.Compression(), CompressionType::LZ4HC);
    EXPECT_EQ(client.Id(), "qa");
}

TEST(EnvironmentJson, BuildFileReadsEveryField) {
    // Nearly every string in this text is distinct, so a key read into the wrong field shows up in
    // the checks below.
    BuildEnvironment build;
    EnvironmentJson::Overwrite(build, R"({
        "id": "store", "priority": 30, "builtInEnvironment": true, "environmentScriptingDefine": "BUILD_STORE",
        "clientEnvironment": "release",
        "androidSigning": {"id": "UPLOAD"},
        "iosSigning": {"id": "store", "profile": "store profile", "teamId": "TEAM1", "account": "a@b.example",
                       "exportMethod": "app-store"},
        "xcodeVersion": "15.2",
        "amazonApplicationIdentifier": "amazon.id", "androidApplicationIdentifier": "android.id",
        "iosApplicationIdentifier": "ios.id", "tvosApplicationIdentifier": "tvos.id",
        "macosApplicationIdentifier": "macos.id",
        "iosProvisioningProfileName": "ios profile", "tvosProvisioningProfileName": "tvos profile",
        "macosProvisioningProfileName": "macos profile",
        "productName": "Pilot", "enableAndroidSymbolsGeneration": true
    })");
    EXPECT_EQ(build.Id(), "store");
    EXPECT_EQ(build.Priority(), 30);
    EXPECT_TRUE(build.BuiltInEnvironment());
    EXPECT_EQ(build.EnvironmentScriptingDefine(), "BUILD_STORE");
    EXPECT_EQ(build.ClientEnvironmentId(), "release");
    EXPECT_EQ(build.AndroidSigning(), AndroidSigning::Upload) << "ids match ignoring case";
    // A default build needs no signing beforehand: the object in the text gives it one. The check
    // is fatal because the next line dereferences the optional.
    ASSERT_TRUE(build.IOSSigning().has_value());
    // The constructor order is id, profile, team id, account, export method, the same as the keys
    // in the text.
    EXPECT_EQ(*build.IOSSigning(), IOSSigning("store", "store profile", "TEAM1", "a@b.example", "app-store"));
    EXPECT_EQ(build.XCodeVersion(), "15.2");
    EXPECT_EQ(build.AmazonApplicationIdentifier(), "amazon.id");
    EXPECT_EQ(build.AndroidApplicationIdentifier(), "android.id");
    EXPECT_EQ(build.IOSApplicationIdentifier(), "ios.id");
    EXPECT_EQ(build.TVOSApplicationIdentifier(), "tvos.id");
    EXPECT_EQ(build.MACOSApplicationIdentifier(), "macos.id");
    EXPECT_EQ(build.IOSProvisioningProfileName(), "ios profile");
    EXPECT_EQ(build.TVOSProvisioningProfileName(), "tvos profile");
    EXPECT_EQ(build.MACOSProvisioningProfileName(), "macos profile");
    EXPECT_EQ(build.ProductName(), "Pilot");
    EXPECT_TRUE(build.EnableAndroidSymbolsGeneration());
    EXPECT_EQ(build.ClientEnvironment(), nullptr) << "reading links no record";

    // A partial signing object keeps the other signing fields.
    EnvironmentJson::Overwrite(build, R"({"iosSigning": {"teamId": "TEAM2"}})");
    // Only the team id changes from TEAM1 to TEAM2. The nested object is merged into the existing
    // signing, not put in its place.
    EXPECT_EQ(*build.IOSSigning(), IOSSigning("store", "store profile", "TEAM2", "a@b.example", "app-store"));
}

TEST(EnvironmentJson, EmptyXCodeVersionReadsAndStaysLatest) {
    BuildEnvironment build;
    // A concrete version is set first, so the next step shows that an empty one really replaces it
    // and does not merely leave a default alone.
    EnvironmentJson::Overwrite(build, R"({"xcodeVersion": "14.3"})");
    EnvironmentJson::Overwrite(build, R"({"xcodeVersion": ""})");
    EXPECT_EQ(build.XCodeVersion(), "LATEST");
    // Asked twice on purpose: reading the version must not alter what the next read returns.
    EXPECT_EQ(build.XCodeVersion(), "LATEST");
    EXPECT_NE(build.ToString().find("XCode Version: LATEST\n"), std::string::npos);
    // A null is accepted for this key without a throw, and the version still reads LATEST.
    EnvironmentJson::Overwrite(build, R"({"xcodeVersion": null})");
    EXPECT_EQ(build.XCodeVersion(), "LATEST");
}

TEST(EnvironmentJson, ReadingAnotherClientIdUnlinksTheRecord) {
    BuildEnvironment build = BuildEnvironment::CreateStoreEnvironment(
        std::make_shared<ClientEnvironment>(ClientEnvironment::CreateReleaseEnvironment()));
    // The text does not name the client, so the linked release record must stay.
    EnvironmentJson::Overwrite(build, R"({"productName": "Pilot"})");
    EXPECT_NE(build.ClientEnvironment(), nullptr);
    // The stored id changes from "release" to "development". Keeping the old record would leave
    // the build with an id and a client that disagree, so the link is dropped.
    EnvironmentJson::Overwrite(build, R"({"clientEnvironment": "development"})");
    EXPECT_EQ(build.ClientEnvironment(), nullptr);
}

TEST(EnvironmentJson, BadTextFailsAndChangesNothing) {
    struct Case {
        const char* name;
        const char* json;
    };
    // Many rows put a valid "id" before the bad value. A reader that applied fields as it met them
    // would already have changed the id to "qa" by the time it threw, and the comparison below
    // would catch that.
    const Case cases[] = {
        {"empty text", ""},
        {"not an object", "[]"},
        {"truncated", R"({"id": "qa")"},
        {"trailing text", R"({"id": "qa"} {})"},
        {"text for a number", R"({"id": "qa", "priority": "high"})"},
        {"number for a flag", R"({"id": "qa", "showDebugMenu": 1})"},
        {"unknown enumeration id", R"({"id": "qa", "compression": {"id": "zip"}})"},
        {"enumeration as text", R"({"id": "qa", "compression": "LZ4"})"},
        {"unknown architecture", R"({"id": "qa", "iOSArchitecture": 3})"},
        {"negative architecture", R"({"id": "qa", "iOSArchitecture": -1})"},
        {"number in the defines", R"({"id": "qa", "additionalScriptingDefines": ["A", 2]})"},
    };
    for (const Case& c : cases) {
        // A new record per row, with the id "development", so no row can hide or inherit a change
        // from another.
        ClientEnvironment client = ClientEnvironment::CreateDevelopmentEnvironment();
        // The printed text stands in for a comparison of fields. It covers those that ToString
        // prints; the flag for waiting on the debugger is not among them while script debugging is
        // off.
        const std::string before = client.ToString();
        EXPECT_THROW(EnvironmentJson::Overwrite(client, c.json), plat::sys::JsonSyntaxError) << c.name;
        EXPECT_EQ(client.ToString(), before) << c.name;
    }

    // The same rule for build records, with the fault one level down: an unknown signing id first,
    // then a number where the team id expects text.
    BuildEnvironment build = BuildEnvironment::CreateStoreEnvironment(nullptr);
    const std::string before = build.ToString();
    EXPECT_THROW(EnvironmentJson::Overwrite(build, R"({"id": "x", "androidSigning": {"id": "release"}})"),
                 plat::sys::JsonSyntaxError);
    EXPECT_THROW(EnvironmentJson::Overwrite(build, R"({"id": "x", "iosSigning": {"teamId": 7}})"),
                 plat::sys::JsonSyntaxError);
    // One comparison covers both failed reads, since either would have left its mark, such as "Id:
    // x" in place of "Id: store".
    EXPECT_EQ(build.ToString(), before);
}

}  // namespace
}  // namespace zarn::common

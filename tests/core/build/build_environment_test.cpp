/*
 * Checks the build-environment record: its three predefined forms, the scripting defines it joins
 * with those of a linked client, the link itself and its printed text. A build holds both a client
 * id and a shared client record. The factories and SetClientEnvironment set the two together,
 * while TryMatchClientEnvironmentId attaches a record only when its id equals the stored one. The
 * join and the text form read from that link, so the tests vary the client and compare the
 * resulting strings.
 */
#include "core/build/build_environment.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarn::common {
namespace {

// Makes a new record on every call, so two results are equal in id but differ as pointers. The
// matching test relies on this to tell a replaced link from a kept one.
std::shared_ptr<ClientEnvironment> Release() {
    return std::make_shared<ClientEnvironment>(ClientEnvironment::CreateReleaseEnvironment());
}

TEST(BuildEnvironment, PredefinedEnvironments) {
    struct Case {
        BuildEnvironment environment;
        const char* id;
        int priority;
        const char* define;
        AndroidSigning android;
        IOSSigning ios;
        const char* exportMethod;
        bool symbols;
    };
    // One row per factory, with ascending priorities 10, 20 and 30. Only the store row signs
    // Android with the upload key and turns on symbol generation.
    const Case cases[] = {
        {BuildEnvironment::CreateEnterpriseEnvironment(Release()), "enterprise", 10, "BUILD_ENTERPRISE",
         AndroidSigning::Development, IOSSigning::EnterpriseSigning(), "enterprise", false},
        {BuildEnvironment::CreateAdHocEnvironment(Release()), "adhoc", 20, "BUILD_ADHOC", AndroidSigning::Development,
         IOSSigning::AdHocSigning(), "ad-hoc", false},
        {BuildEnvironment::CreateStoreEnvironment(Release()), "store", 30, "BUILD_STORE", AndroidSigning::Upload,
         IOSSigning::StoreSigning(), "app-store", true},
    };
    // The row id is streamed into the later checks, because a failure inside the loop would
    // otherwise not tell which environment broke.
    for (const Case& c : cases) {
        const BuildEnvironment& e = c.environment;
        EXPECT_EQ(e.Id(), c.id);
        EXPECT_EQ(e.Priority(), c.priority) << c.id;
        EXPECT_EQ(e.EnvironmentScriptingDefine(), c.define) << c.id;
        EXPECT_TRUE(e.BuiltInEnvironment()) << c.id;
        EXPECT_EQ(e.AndroidSigning(), c.android) << c.id;
        // A fatal check, since the lines below dereference the optional and would have undefined
        // behaviour on an empty one.
        ASSERT_TRUE(e.IOSSigning().has_value()) << c.id;
        EXPECT_EQ(*e.IOSSigning(), c.ios) << c.id;
        // In the predefined forms the iOS signing's id and profile repeat the environment's id, so
        // one column serves three checks. The export method needs its own column: adhoc exports as
        // "ad-hoc" and store as "app-store".
        EXPECT_EQ(e.IOSSigning()->Id(), c.id) << c.id;
        EXPECT_EQ(e.IOSSigning()->Profile(), c.id) << c.id;
        EXPECT_EQ(e.IOSSigning()->ExportMethod(), c.exportMethod) << c.id;
        EXPECT_EQ(e.EnableAndroidSymbolsGeneration(), c.symbols) << c.id;
        EXPECT_EQ(e.XCodeVersion(), "LATEST") << c.id;
        EXPECT_EQ(e.ClientEnvironmentId(), "release") << c.id;
        ASSERT_NE(e.ClientEnvironment(), nullptr) << c.id;
    }
}

TEST(BuildEnvironment, ScriptingDefinesJoinTheBuildsAndTheClients) {
    const BuildEnvironment store = BuildEnvironment::CreateStoreEnvironment(Release());
    // The build's define comes first, then the client's, with a comma and no space between them.
    EXPECT_EQ(store.ScriptingDefineString(), "BUILD_STORE,CLIENT_RELEASE");

    // A custom client with two additional defines, to show that the join takes the client's whole
    // list and not just its main define.
    auto qa = std::make_shared<ClientEnvironment>(iOSArchitectureEnum::ARM64, ScriptingImplementationType::JitRuntime,
                                                  false, false, false, false, false, false, CompressionType::LZ4,
                                                  std::vector<std::string>{"CHEATS", "VERBOSE"},
                                                  AndroidMinificationType::None, "qa", 15, "CLIENT_QA", false);
    // Order traced: BUILD_ADHOC from the build, CLIENT_QA from the client's own define, then
    // CHEATS and VERBOSE as listed.
    EXPECT_EQ(BuildEnvironment::CreateAdHocEnvironment(qa).ScriptingDefineString(),
              "BUILD_ADHOC,CLIENT_QA,CHEATS,VERBOSE");

    // Without a linked client only the build's own define is left.
    EXPECT_EQ(BuildEnvironment::CreateStoreEnvironment(nullptr).ScriptingDefineString(), "BUILD_STORE");
    // A default build has neither a define nor a client, and the join gives empty text without a
    // stray comma.
    EXPECT_EQ(BuildEnvironment().ScriptingDefineString(), "");
}

TEST(BuildEnvironment, MatchingLinksOnlyTheClientNamedByItsId) {
    BuildEnvironment build = BuildEnvironment::CreateStoreEnvironment(Release());
    auto development = std::make_shared<ClientEnvironment>(ClientEnvironment::CreateDevelopmentEnvironment());
    // The build stores the id "release", so a record with the id "development" is refused. A null
    // record is refused with false as well, not with an exception.
    EXPECT_FALSE(build.TryMatchClientEnvironmentId(development));
    EXPECT_FALSE(build.TryMatchClientEnvironmentId(nullptr));
    EXPECT_EQ(build.ClientEnvironment()->Id(), "release") << "a failed match changes nothing";

    auto otherRelease = Release();
    // Ids are compared, not pointers: this second release record matches and takes the place of
    // the first.
    EXPECT_TRUE(build.TryMatchClientEnvironmentId(otherRelease));
    EXPECT_EQ(build.ClientEnvironment(), otherRelease);

    // Setting links the record and its id; a null record unlinks both.
    build.SetClientEnvironment(development);
    EXPECT_EQ(build.ClientEnvironmentId(), "development");
    build.SetClientEnvironment(nullptr);
    EXPECT_EQ(build.ClientEnvironmentId(), "");
    EXPECT_EQ(build.ClientEnvironment(), nullptr);

    // Both ids empty is no link.
    BuildEnvironment dummy;
    // A default build and a default client have equal ids, yet the match is refused, so an unset
    // id cannot link unrelated records.
    EXPECT_FALSE(dummy.TryMatchClientEnvironmentId(std::make_shared<ClientEnvironment>()));
    EXPECT_EQ(dummy.ClientEnvironment(), nullptr);
}

TEST(BuildEnvironment, TextForm) {
    // The whole text is compared at once, so the order of lines, the labels and the final line
    // break are all part of the format. Android signing prints as its lower-case id and flags
    // print as True or False.
    EXPECT_EQ(BuildEnvironment::CreateStoreEnvironment(Release()).ToString(),
              "Id: store\n"
              "Product Name: ZARN Pilot Game\n"
              "Application Id - iOS: com.zarngames.pilotGame\n"
              "Application Id - tvOS: com.zarngames.pilotGame\n"
              "Application Id - macOS: com.zarngames.pilotGame\n"
              "Application Id - Google Play Store: com.zarngames.pilotGame\n"
              "Application Id - Amazon: com.zarngames.pilotGame\n"
              "IOS Provisioning Profile Name: Zarn Pilot Game\n"
              "TVOS Provisioning Profile Name: Zarn Pilot Game\n"
              "MACOS Provisioning Profile Name: Zarn Pilot Game\n"
              "Environment Scripting Define: BUILD_STORE\n"
              "Priority: 30\n"
              "Client Environment Id: release\n"
              "Android Distribution: upload\n"
              "iOS Signing: store\n"
              "XCode Version: LATEST\n"
              "Enable Android Symbols Generation: True\n");
    // Every field on its own line; no client and no iOS signing print empty.
    const BuildEnvironment custom("beta", nullptr, AndroidSigning::Development, std::nullopt, "", "amazon.id",
                                  "android.id", "ios.id", "tvos.id", "macos.id", "ios profile", "tvos profile",
                                  "macos profile", "Beta", false, 25, "BUILD_BETA", false);
    // Each application id and profile name is distinct here, so two swapped fields would show. The
    // constructor takes the ids as amazon, android, ios, tvos, macos, while the text prints iOS,
    // tvOS, macOS, Google Play, Amazon. The Xcode line reads LATEST although no argument holds
    // that word.
    EXPECT_EQ(custom.ToString(),
              "Id: beta\n"
              "Product Name: Beta\n"
              "Application Id - iOS: ios.id\n"
              "Application Id - tvOS: tvos.id\n"
              "Application Id - macOS: macos.id\n"
              "Application Id - Google Play Store: android.id\n"
              "Application Id - Amazon: amazon.id\n"
              "IOS Provisioning Profile Name: ios profile\n"
              "TVOS Provisioning Profile Name: tvos profile\n"
              "MACOS Provisioning Profile Name: macos profile\n"
              "Environment Scripting Define: BUILD_BETA\n"
              "Priority: 25\n"
              "Client Environment Id: \n"
              "Android Distribution: development\n"
              "iOS Signing: \n"
              "XCode Version: LATEST\n"
              "Enable Android Symbols Generation: False\n");
}

}  // namespace
}  // namespace zarn::common

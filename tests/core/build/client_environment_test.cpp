/*
 * Checks the client-environment record through its three predefined forms, a dummy and a
 * hand-built QA record. The predefined forms share most settings and differ in id, priority,
 * define and minification. The QA record mixes flags and has a blank entry among its additional
 * defines, which shows how the define list and the printed text treat the same data differently.
 */
#include "core/build/client_environment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn::common {
namespace {

TEST(ClientEnvironment, PredefinedEnvironments) {
    struct Case {
        ClientEnvironment environment;
        const char* id;
        int priority;
        const char* define;
        AndroidMinificationType minification;
    };
    // Only the development row leaves Android code unminified; the other two use ProGuard.
    const Case cases[] = {
        {ClientEnvironment::CreateDevelopmentEnvironment(), "development", 10, "CLIENT_DEVELOPMENT",
         AndroidMinificationType::None},
        {ClientEnvironment::CreatePreReleaseEnvironment(), "prerelease", 20, "CLIENT_PRERELEASE",
         AndroidMinificationType::ProGuard},
        {ClientEnvironment::CreateReleaseEnvironment(), "release", 30, "CLIENT_RELEASE",
         AndroidMinificationType::ProGuard},
    };
    for (const Case& c : cases) {
        const ClientEnvironment& e = c.environment;
        EXPECT_EQ(e.Id(), c.id);
        EXPECT_EQ(e.Priority(), c.priority) << c.id;
        EXPECT_EQ(e.EnvironmentScriptingDefine(), c.define) << c.id;
        EXPECT_EQ(e.AndroidMinification(), c.minification) << c.id;
        EXPECT_TRUE(e.BuiltInEnvironment()) << c.id;
        EXPECT_EQ(e.IOSArchitecture(), iOSArchitectureEnum::Universal) << c.id;
        EXPECT_EQ(e.ScriptingImplementation(), ScriptingImplementationType::AotCompiled) << c.id;
        EXPECT_EQ(e.Compression(), CompressionType::Default) << c.id;
        // Six flags are folded into one check, so a failure names the environment but not the flag
        // that was on.
        EXPECT_FALSE(e.ShowDebugMenu() || e.ShowDebugLabels() || e.ScriptDebugging() || e.WaitForManagedDebugger() ||
                     e.DevelopmentModeEnabled() || e.DeepProfilingModeEnabled())
            << c.id;
        // The list must hold exactly one entry, which also proves that the predefined forms carry
        // no additional defines.
        EXPECT_EQ(e.AllScriptingDefines(), std::vector<std::string>{c.define}) << c.id;
    }
    // The template in the base class builds an empty record of the requested type. Its blank
    // define is left out of the list, so the result has no entries rather than one empty entry.
    const auto dummy = BaseEnvironment::CreateDummyEnvironment<ClientEnvironment>();
    EXPECT_EQ(dummy.Id(), "");
    EXPECT_FALSE(dummy.BuiltInEnvironment());
    EXPECT_TRUE(dummy.AllScriptingDefines().empty());
}

// Shared by the define and text tests. The flags printed as on are debug menu, script debugging,
// waiting for the debugger and development mode; debug labels and deep profiling are off. The
// blank define sits in the middle, so dropping it must not disturb the order of its neighbours.
ClientEnvironment QaEnvironment() {
    return ClientEnvironment(iOSArchitectureEnum::ARM64, ScriptingImplementationType::JitRuntime, true, false, true,
                             true, true, false, CompressionType::LZ4, {"CHEATS", "", "VERBOSE"},
                             AndroidMinificationType::Gradle, "qa", 15, "CLIENT_QA", false);
}

TEST(ClientEnvironment, DefinesAreTheOwnThenTheAdditionalOnesInOrder) {
    // Four candidates, the own define and three additional ones, give three results because the
    // blank one is skipped.
    EXPECT_EQ(QaEnvironment().AllScriptingDefines(), (std::vector<std::string>{"CLIENT_QA", "CHEATS", "VERBOSE"}));
}

TEST(ClientEnvironment, TextForm) {
    // With script debugging off the text has no line for waiting on the debugger, whatever that
    // flag holds. The heading for additional defines is printed even when none follow. Unlike the
    // define list, the text keeps a blank entry, as a line with only a tab.
    EXPECT_EQ(ClientEnvironment::CreateReleaseEnvironment().ToString(),
              "Id: release\n"
              "Environment Scripting Define: CLIENT_RELEASE\n"
              "Priority: 30\n"
              "iOS Architecture: Universal\n"
              "Scripting Implementation: AotCompiled\n"
              "Show Debug Menu: False\n"
              "Show Debug Labels: False\n"
              "Script Debugging: False\n"
              "Compression: Default\n"
              "Development Mode Enabled: False\n"
              "Deep Profiling Mode Enabled: False\n"
              "Android Minification: proguard\n"
              "Additional Scripting Defines:\n");
    // Script debugging on adds the debugger line; every additional define gets a line.
    EXPECT_EQ(QaEnvironment().ToString(),
              "Id: qa\n"
              "Environment Scripting Define: CLIENT_QA\n"
              "Priority: 15\n"
              "iOS Architecture: ARM64\n"
              "Scripting Implementation: JitRuntime\n"
              "Show Debug Menu: True\n"
              "Show Debug Labels: False\n"
              "Script Debugging: True\n"
              "Wait For Managed Debugger: True\n"
              "Compression: LZ4\n"
              "Development Mode Enabled: True\n"
              "Deep Profiling Mode Enabled: False\n"
              "Android Minification: gradle\n"
              "Additional Scripting Defines:\n"
              "\tCHEATS\n"
              "\t\n"
              "\tVERBOSE\n");
}

}  // namespace
}  // namespace zarn::common

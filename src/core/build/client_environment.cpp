/*
 * Makes the client record, fills it for three predefined environments, and turns it into a list of
 * define symbols or a readable text. The defines matter beyond this class: BuildEnvironment
 * appends them to its own, so their order here is also their order in the build's define string.
 */
#include "core/build/client_environment.hpp"

#include <utility>

#include "platform/base/format.hpp"

namespace zarn::common {

// Leaves the client's own settings as the header initialises them.
ClientEnvironment::ClientEnvironment(std::string id, std::int32_t priority, std::string define, bool builtIn)
    : BaseEnvironment(std::move(id), priority, std::move(define), builtIn) {}

// Takes all settings at once. Six bools follow one another, so a swapped pair still compiles;
// callers have to keep to the declared order.
ClientEnvironment::ClientEnvironment(iOSArchitectureEnum iOSArchitecture,
                                     ScriptingImplementationType scriptingImplementation, bool showDebugMenu,
                                     bool showDebugLabels, bool scriptDebugging, bool waitForManagedDebugger,
                                     bool developmentModeEnabled, bool deepProfilingModeEnabled,
                                     CompressionType compression, std::vector<std::string> additionalScriptingDefines,
                                     AndroidMinificationType androidMinification, std::string id, std::int32_t priority,
                                     std::string define, bool builtIn)
    : BaseEnvironment(std::move(id), priority, std::move(define), builtIn),
      iOSArchitecture(iOSArchitecture),
      scriptingImplementation(scriptingImplementation),
      showDebugMenu(showDebugMenu),
      showDebugLabels(showDebugLabels),
      scriptDebugging(scriptDebugging),
      waitForManagedDebugger(waitForManagedDebugger),
      developmentModeEnabled(developmentModeEnabled),
      deepProfilingModeEnabled(deepProfilingModeEnabled),
      compression(compression),
      additionalScriptingDefines(std::move(additionalScriptingDefines)),
      androidMinification(androidMinification) {}

namespace {

ClientEnvironment Predefined(const char* id, std::int32_t priority, const char* define,
                             AndroidMinificationType minification) {
    // A default-made record supplies architecture, scripting back end and compression, so a
    // changed initialiser in the header reaches the predefined environments too. The six debug
    // switches are spelled out as false and do not follow the header.
    const ClientEnvironment defaults;
    return ClientEnvironment(defaults.IOSArchitecture(), defaults.ScriptingImplementation(), false, false, false, false,
                             false, false, defaults.Compression(), {}, minification, id, priority, define, true);
}

}  // namespace

// The three factories differ in id, priority, define and minification; this one passes None and
// the other two ProGuard.
ClientEnvironment ClientEnvironment::CreateDevelopmentEnvironment() {
    return Predefined("development", 10, "CLIENT_DEVELOPMENT", AndroidMinificationType::None);
}

ClientEnvironment ClientEnvironment::CreatePreReleaseEnvironment() {
    return Predefined("prerelease", 20, "CLIENT_PRERELEASE", AndroidMinificationType::ProGuard);
}

ClientEnvironment ClientEnvironment::CreateReleaseEnvironment() {
    return Predefined("release", 30, "CLIENT_RELEASE", AndroidMinificationType::ProGuard);
}

std::vector<std::string> ClientEnvironment::AllScriptingDefines() const {
    std::vector<std::string> defines;
    // An empty symbol would leave an empty entry in the joined define list.
    if (!EnvironmentScriptingDefine().empty()) defines.push_back(EnvironmentScriptingDefine());
    // Repeated symbols are kept: with the define "CLIENT_RELEASE" and the additional symbols "A",
    // "" and "A", the result is CLIENT_RELEASE, A, A.
    for (const std::string& define : additionalScriptingDefines)
        if (!define.empty()) defines.push_back(define);
    return defines;
}

std::string ClientEnvironment::ToString() const {
    std::string text;
    text += "Id: " + Id() + "\n";
    text += "Environment Scripting Define: " + EnvironmentScriptingDefine() + "\n";
    text += plat::format("Priority: {0}\n", Priority());
    text += plat::format("iOS Architecture: {0}\n", iOSArchitecture);
    text += plat::format("Scripting Implementation: {0}\n", scriptingImplementation);
    text += plat::format("Show Debug Menu: {0}\n", showDebugMenu);
    text += plat::format("Show Debug Labels: {0}\n", showDebugLabels);
    text += plat::format("Script Debugging: {0}\n", scriptDebugging);
    // The wait has a line only when script debugging is on, so the number of lines varies.
    if (scriptDebugging) text += plat::format("Wait For Managed Debugger: {0}\n", waitForManagedDebugger);
    text += plat::format("Compression: {0}\n", compression);
    text += plat::format("Development Mode Enabled: {0}\n", developmentModeEnabled);
    text += plat::format("Deep Profiling Mode Enabled: {0}\n", deepProfilingModeEnabled);
    text += plat::format("Android Minification: {0}\n", androidMinification);
    text += "Additional Scripting Defines:\n";
    // Lists the stored symbols one to a line after a tab, empty ones included, unlike
    // AllScriptingDefines.
    for (const std::string& define : additionalScriptingDefines) text += "\t" + define + "\n";
    return text;
}

}  // namespace zarn::common

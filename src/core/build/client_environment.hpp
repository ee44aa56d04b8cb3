/*
 * Holds the client's settings as a copyable record with readers but no setters. Values arrive
 * through a constructor, one of the factories, or EnvironmentJson, which has access to the private
 * fields. BuildEnvironment keeps such a record behind a shared pointer and adds its defines to the
 * build's.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/build/android_minification_type.hpp"
#include "core/build/base_environment.hpp"
#include "core/build/compression_type.hpp"
#include "core/build/ios_architecture.hpp"
#include "core/build/scripting_implementation_type.hpp"

namespace zarn::common {

// How the client inside a build behaves: debug switches, compression, code shrinking and
// scripting back end, plus the define symbols it adds.
class ClientEnvironment final : public BaseEnvironment {
public:
    // Gives each setting the initialiser written at its field; ReadEnvironments starts from such a
    // record before the JSON is applied.
    ClientEnvironment() = default;
    ClientEnvironment(std::string id, std::int32_t priority, std::string define, bool builtIn = false);
    // Replaces all the initialisers below, so no setting falls back to a default here.
    ClientEnvironment(iOSArchitectureEnum iOSArchitecture, ScriptingImplementationType scriptingImplementation,
                      bool showDebugMenu, bool showDebugLabels, bool scriptDebugging, bool waitForManagedDebugger,
                      bool developmentModeEnabled, bool deepProfilingModeEnabled, CompressionType compression,
                      std::vector<std::string> additionalScriptingDefines, AndroidMinificationType androidMinification,
                      std::string id, std::int32_t priority, std::string define, bool builtIn);

    // Each factory returns a new record by value, marked as built in.
    static ClientEnvironment CreateDevelopmentEnvironment();
    static ClientEnvironment CreatePreReleaseEnvironment();
    static ClientEnvironment CreateReleaseEnvironment();

    iOSArchitectureEnum IOSArchitecture() const { return iOSArchitecture; }
    ScriptingImplementationType ScriptingImplementation() const { return scriptingImplementation; }
    bool ShowDebugMenu() const { return showDebugMenu; }
    bool ShowDebugLabels() const { return showDebugLabels; }
    bool ScriptDebugging() const { return scriptDebugging; }
    // Stored independently of ScriptDebugging, so it can be true while that is false; ToString
    // then leaves it out.
    bool WaitForManagedDebugger() const { return waitForManagedDebugger; }
    bool DevelopmentModeEnabled() const { return developmentModeEnabled; }
    bool DeepProfilingModeEnabled() const { return deepProfilingModeEnabled; }
    CompressionType Compression() const { return compression; }
    // The list as stored: it may hold empty symbols, which AllScriptingDefines leaves out. The
    // reference is valid only while the record lives.
    const std::vector<std::string>& AdditionalScriptingDefines() const { return additionalScriptingDefines; }
    AndroidMinificationType AndroidMinification() const { return androidMinification; }

    // The environment's define, then the additional ones in order.
    std::vector<std::string> AllScriptingDefines() const override;
    std::string ToString() const override;

private:
    friend struct EnvironmentJson;

    // These initialisers serve the default constructor and the short one, and the predefined
    // environments take three of them.
    iOSArchitectureEnum iOSArchitecture = iOSArchitectureEnum::Universal;
    ScriptingImplementationType scriptingImplementation = ScriptingImplementationType::DefaultValue();
    bool showDebugMenu = false;
    bool showDebugLabels = false;
    bool scriptDebugging = false;
    bool waitForManagedDebugger = false;
    bool developmentModeEnabled = false;
    bool deepProfilingModeEnabled = false;
    CompressionType compression = CompressionType::Default;
    std::vector<std::string> additionalScriptingDefines;
    AndroidMinificationType androidMinification = AndroidMinificationType::None;
};

}  // namespace zarn::common

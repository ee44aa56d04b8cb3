#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/build/android_signing.hpp"
#include "core/build/base_environment.hpp"
#include "core/build/client_environment.hpp"
#include "core/build/ios_signing.hpp"

namespace zarn::common {

// How a build is made and signed: application identifiers, provisioning, signing and the
// client environment (by id) that goes into it.
//
// Several members are named after their types, so the types are written qualified here.
class BuildEnvironment final : public BaseEnvironment {
public:
    static constexpr const char* kDefaultApplicationIdentifier = "com.zarngames.pilotGame";
    static constexpr const char* kDefaultProvisioningProfileName = "Zarn Pilot Game";
    static constexpr const char* kDefaultProductName = "ZARN Pilot Game";
    // What an empty Xcode version stands for.
    static constexpr const char* kLatestXCodeVersion = "LATEST";

    BuildEnvironment() = default;
    BuildEnvironment(std::string id, std::int32_t priority, std::string define, bool builtIn = false);
    // Links the given client record (id and record); a null one leaves the build without one.
    BuildEnvironment(std::string id, std::shared_ptr<::zarn::common::ClientEnvironment> clientEnvironment,
                     ::zarn::common::AndroidSigning androidSigning,
                     std::optional<::zarn::common::IOSSigning> iosSigning, std::string xcodeVersion,
                     std::string amazonApplicationIdentifier, std::string androidApplicationIdentifier,
                     std::string iosApplicationIdentifier, std::string tvosApplicationIdentifier,
                     std::string macosApplicationIdentifier, std::string iosProvisioningProfileName,
                     std::string tvosProvisioningProfileName, std::string macosProvisioningProfileName,
                     std::string productName, bool enableAndroidSymbolsGeneration, std::int32_t priority,
                     std::string define, bool builtIn);

    static BuildEnvironment CreateEnterpriseEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> client);
    static BuildEnvironment CreateAdHocEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> client);
    static BuildEnvironment CreateStoreEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> client);

    const std::string& ClientEnvironmentId() const { return clientEnvironment; }
    ::zarn::common::AndroidSigning AndroidSigning() const { return androidSigning; }
    const std::optional<::zarn::common::IOSSigning>& IOSSigning() const { return iosSigning; }
    void SetIOSSigning(std::optional<::zarn::common::IOSSigning> signing) { iosSigning = std::move(signing); }
    // Never empty: an unset version reads, and is kept, as kLatestXCodeVersion.
    const std::string& XCodeVersion() const { return xcodeVersion; }
    const std::string& AmazonApplicationIdentifier() const { return amazonApplicationIdentifier; }
    const std::string& AndroidApplicationIdentifier() const { return androidApplicationIdentifier; }
    const std::string& IOSApplicationIdentifier() const { return iosApplicationIdentifier; }
    const std::string& TVOSApplicationIdentifier() const { return tvosApplicationIdentifier; }
    const std::string& MACOSApplicationIdentifier() const { return macosApplicationIdentifier; }
    const std::string& IOSProvisioningProfileName() const { return iosProvisioningProfileName; }
    const std::string& TVOSProvisioningProfileName() const { return tvosProvisioningProfileName; }
    const std::string& MACOSProvisioningProfileName() const { return macosProvisioningProfileName; }
    const std::string& ProductName() const { return productName; }
    bool EnableAndroidSymbolsGeneration() const { return enableAndroidSymbolsGeneration; }

    // The client record linked to this build; null until one matching ClientEnvironmentId is set.
    const std::shared_ptr<::zarn::common::ClientEnvironment>& ClientEnvironment() const { return _loadedEnvironment; }
    // Also links the record's id; a null record unlinks both.
    void SetClientEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> environment);
    // Links the record when its id is ClientEnvironmentId; returns whether it did. An empty
    // id links nothing: a build without a client id has no client environment.
    bool TryMatchClientEnvironmentId(std::shared_ptr<::zarn::common::ClientEnvironment> environment);

    // The build's define, then those of the linked client environment.
    std::vector<std::string> AllScriptingDefines() const override;
    // AllScriptingDefines joined with ",".
    std::string ScriptingDefineString() const;
    std::string ToString() const override;

private:
    friend struct EnvironmentJson;

    std::string clientEnvironment;
    ::zarn::common::AndroidSigning androidSigning;
    std::optional<::zarn::common::IOSSigning> iosSigning;
    std::string xcodeVersion = kLatestXCodeVersion;
    std::string amazonApplicationIdentifier = kDefaultApplicationIdentifier;
    std::string androidApplicationIdentifier = kDefaultApplicationIdentifier;
    std::string iosApplicationIdentifier = kDefaultApplicationIdentifier;
    std::string tvosApplicationIdentifier = kDefaultApplicationIdentifier;
    std::string macosApplicationIdentifier = kDefaultApplicationIdentifier;
    std::string iosProvisioningProfileName = kDefaultProvisioningProfileName;
    std::string tvosProvisioningProfileName = kDefaultProvisioningProfileName;
    std::string macosProvisioningProfileName = kDefaultProvisioningProfileName;
    std::string productName = kDefaultProductName;
    bool enableAndroidSymbolsGeneration = false;
    std::shared_ptr<::zarn::common::ClientEnvironment> _loadedEnvironment;
};

}  // namespace zarn::common

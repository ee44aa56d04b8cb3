/*
 * Builds, links and describes the record for one kind of build. The client environment is held
 * twice, as an id and as a shared record, and two methods link them: SetClientEnvironment takes
 * the id from the record, while TryMatchClientEnvironmentId accepts a record that fits an id
 * already present. Scripting defines flow from this record's own define through the linked client
 * record into one comma-separated string, so the client has to be linked before they are asked
 * for.
 */
#include "core/build/build_environment.hpp"

#include <utility>

#include "platform/base/format.hpp"

namespace zarn::common {

// Sets the shared values and leaves the rest as the header initialises them, so there is no client
// id or record and the Xcode version reads "LATEST".
BuildEnvironment::BuildEnvironment(std::string id, std::int32_t priority, std::string define, bool builtIn)
    : BaseEnvironment(std::move(id), priority, std::move(define), builtIn) {}

BuildEnvironment::BuildEnvironment(std::string id, std::shared_ptr<::zarn::common::ClientEnvironment> clientEnvironment,
                                   ::zarn::common::AndroidSigning androidSigning,
                                   std::optional<::zarn::common::IOSSigning> iosSigning, std::string xcodeVersion,
                                   std::string amazonApplicationIdentifier, std::string androidApplicationIdentifier,
                                   std::string iosApplicationIdentifier, std::string tvosApplicationIdentifier,
                                   std::string macosApplicationIdentifier, std::string iosProvisioningProfileName,
                                   std::string tvosProvisioningProfileName, std::string macosProvisioningProfileName,
                                   std::string productName, bool enableAndroidSymbolsGeneration, std::int32_t priority,
                                   std::string define, bool builtIn)
    : BaseEnvironment(std::move(id), priority, std::move(define), builtIn),
      androidSigning(androidSigning),
      iosSigning(std::move(iosSigning)),
      xcodeVersion(xcodeVersion.empty() ? std::string(kLatestXCodeVersion) : std::move(xcodeVersion)),
      amazonApplicationIdentifier(std::move(amazonApplicationIdentifier)),
      androidApplicationIdentifier(std::move(androidApplicationIdentifier)),
      iosApplicationIdentifier(std::move(iosApplicationIdentifier)),
      tvosApplicationIdentifier(std::move(tvosApplicationIdentifier)),
      macosApplicationIdentifier(std::move(macosApplicationIdentifier)),
      iosProvisioningProfileName(std::move(iosProvisioningProfileName)),
      tvosProvisioningProfileName(std::move(tvosProvisioningProfileName)),
      macosProvisioningProfileName(std::move(macosProvisioningProfileName)),
      productName(std::move(productName)),
      enableAndroidSymbolsGeneration(enableAndroidSymbolsGeneration) {
    // Goes through the setter instead of the initialiser list so that id and record are set
    // together; a null client leaves both empty.
    SetClientEnvironment(std::move(clientEnvironment));
}

namespace {

// Shared body of the three factories: fills in the default identifiers, profile names and product
// name, marks the record as built in, and leaves to the caller what differs between them.
BuildEnvironment Predefined(const char* id, std::int32_t priority, const char* define,
                            std::shared_ptr<ClientEnvironment> client, AndroidSigning android, const IOSSigning& ios,
                            bool symbols) {
    return BuildEnvironment(
        id, std::move(client), android, ios, BuildEnvironment::kLatestXCodeVersion,
        BuildEnvironment::kDefaultApplicationIdentifier, BuildEnvironment::kDefaultApplicationIdentifier,
        BuildEnvironment::kDefaultApplicationIdentifier, BuildEnvironment::kDefaultApplicationIdentifier,
        BuildEnvironment::kDefaultApplicationIdentifier, BuildEnvironment::kDefaultProvisioningProfileName,
        BuildEnvironment::kDefaultProvisioningProfileName, BuildEnvironment::kDefaultProvisioningProfileName,
        BuildEnvironment::kDefaultProductName, symbols, priority, define, true);
}

}  // namespace

// The factories carry the priorities 10, 20 and 30. A null client is accepted and gives a build
// without a client id.
BuildEnvironment BuildEnvironment::CreateEnterpriseEnvironment(
    std::shared_ptr<::zarn::common::ClientEnvironment> client) {
    return Predefined("enterprise", 10, "BUILD_ENTERPRISE", std::move(client), AndroidSigning::Development,
                      IOSSigning::EnterpriseSigning(), false);
}

BuildEnvironment BuildEnvironment::CreateAdHocEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> client) {
    return Predefined("adhoc", 20, "BUILD_ADHOC", std::move(client), AndroidSigning::Development,
                      IOSSigning::AdHocSigning(), false);
}

// Of the three, this one signs with the upload key and turns on Android symbols generation.
BuildEnvironment BuildEnvironment::CreateStoreEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> client) {
    return Predefined("store", 30, "BUILD_STORE", std::move(client), AndroidSigning::Upload, IOSSigning::StoreSigning(),
                      true);
}

void BuildEnvironment::SetClientEnvironment(std::shared_ptr<::zarn::common::ClientEnvironment> environment) {
    // The id is copied first, because the move on the next line leaves the pointer null.
    clientEnvironment = environment ? environment->Id() : std::string();
    _loadedEnvironment = std::move(environment);
}

bool BuildEnvironment::TryMatchClientEnvironmentId(std::shared_ptr<::zarn::common::ClientEnvironment> environment) {
    // A refusal changes nothing, so a record linked earlier stays linked. With the stored id
    // "release", a record whose id is "development" is refused.
    if (!environment || clientEnvironment.empty() || environment->Id() != clientEnvironment) return false;
    _loadedEnvironment = std::move(environment);
    return true;
}

std::vector<std::string> BuildEnvironment::AllScriptingDefines() const {
    std::vector<std::string> defines;
    if (!EnvironmentScriptingDefine().empty()) defines.push_back(EnvironmentScriptingDefine());
    // With an id set but no record linked, the list holds the build's own define at most.
    if (_loadedEnvironment) {
        // The call returns a fresh vector that lives for the whole loop, so its strings can be
        // moved out without touching the client record.
        for (std::string& define : _loadedEnvironment->AllScriptingDefines()) defines.push_back(std::move(define));
    }
    return defines;
}

std::string BuildEnvironment::ScriptingDefineString() const {
    std::string joined;
    for (const std::string& define : AllScriptingDefines()) {
        // Testing the joined text for emptiness places the commas correctly because
        // AllScriptingDefines drops empty symbols. The store build linked to the release client
        // gives "BUILD_STORE,CLIENT_RELEASE".
        if (!joined.empty()) joined += ',';
        joined += define;
    }
    return joined;
}

std::string BuildEnvironment::ToString() const {
    // Static, so the references below can bind to it when the client or the signing is absent.
    static const std::string kNone;
    // Shows the id of the linked record, not the stored one, so a build whose client has not been
    // matched prints an empty id here.
    const std::string& clientId = _loadedEnvironment ? _loadedEnvironment->Id() : kNone;
    const std::string& iosSigningId = iosSigning ? iosSigning->Id() : kNone;
    std::string text;
    text += "Id: " + Id() + "\n";
    text += "Product Name: " + productName + "\n";
    text += "Application Id - iOS: " + iosApplicationIdentifier + "\n";
    text += "Application Id - tvOS: " + tvosApplicationIdentifier + "\n";
    text += "Application Id - macOS: " + macosApplicationIdentifier + "\n";
    text += "Application Id - Google Play Store: " + androidApplicationIdentifier + "\n";
    text += "Application Id - Amazon: " + amazonApplicationIdentifier + "\n";
    text += "IOS Provisioning Profile Name: " + iosProvisioningProfileName + "\n";
    text += "TVOS Provisioning Profile Name: " + tvosProvisioningProfileName + "\n";
    text += "MACOS Provisioning Profile Name: " + macosProvisioningProfileName + "\n";
    text += "Environment Scripting Define: " + EnvironmentScriptingDefine() + "\n";
    text += plat::format("Priority: {0}\n", Priority());
    text += "Client Environment Id: " + clientId + "\n";
    text += plat::format("Android Distribution: {0}\n", androidSigning);
    text += plat::format("iOS Signing: {0}\n", iosSigningId);
    text += "XCode Version: " + XCodeVersion() + "\n";
    text += plat::format("Enable Android Symbols Generation: {0}\n", enableAndroidSymbolsGeneration);
    return text;
}

}  // namespace zarn::common

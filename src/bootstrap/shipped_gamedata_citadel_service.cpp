/*
 * Loads the gamedata set packed with the application and checks it against its own manifest. The
 * manifest is read first, because it names the object files and gives the hash expected of each.
 * The objects are then read into memory and handed out as streams beside the manifest. Any failure
 * throws, so a caller gets the complete set or nothing. The operations that would update or
 * override the set are not supported.
 */
#include "bootstrap/shipped_gamedata_citadel_service.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/json/tubeway_json.hpp"
#include "meta/storage/paths.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr const char* kFolder = "citadel/gamedata";

// The digits are lower-case, which matters because the result is compared with the manifest's keys
// as plain text.
std::string Sha1Hex(plat::ByteSpan bytes) {
    const plat::sys::Sha1Digest digest = plat::sys::sha1(bytes);
    return plat::sys::hex_lower(digest);
}

// The package name of an object file: invalid characters replaced, lower-cased.
std::string PackageFileName(const std::string& file) {
    std::string name = Paths::Filename(file);
    // Lower-casing turns "Items.JSON" into "items.json". The unsigned char parameter keeps bytes
    // above 127 from reaching tolower as negative values, which would be undefined.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

citadel::GamedataWithMetaInformation ShippedGamedataCitadelService::Load() const {
    // Having no package and having a package without a manifest give the same error.
    if (!_package) throw plat::IOException("No built-in gamedata available");
    const plat::PackageFiles folder = _package->scoped(kFolder);
    if (!folder.exists("manifest.json")) throw plat::IOException("No built-in gamedata available");
    const plat::Bytes manifestBytes = folder.read_all_bytes("manifest.json");

    citadel::GamedataWithMetaInformation result;
    result.Experiment = citadel::ClientExperiment::Default();
    result.Origin = citadel::GamedataOrigin::Static;
    try {
        result.Set.Manifest =
            common::TubewayJson::Deserialize<citadel::GamedataManifest>(plat::ByteSpan(manifestBytes));
    } catch (const common::ParseException& e) {
        // Rethrown with the manifest's path in the message; the inner error is passed on.
        throw common::ParseException(
            std::string("Built-in gamedata manifest ") + kFolder + "/manifest.json: " + e.what(), e.inner());
    }
    // Hashes the raw bytes, not the parsed content, so even a change of white space gives a new
    // identifier. The game name comes from the manifest, so parsing has to come first.
    result.Set.Identifier = {result.Set.Manifest.Game, Sha1Hex(manifestBytes)};

    std::vector<citadel::GamedataObject> objects;
    for (const auto& [name, entry] : result.Set.Manifest.Objects) {
        const std::string file = PackageFileName(entry.Filename);
        // An object that is listed but absent fails the whole load instead of being skipped.
        if (!folder.exists(file)) throw plat::IOException("Built-in gamedata object not found at path: " + file);
        plat::Bytes bytes = folder.read_all_bytes(file);
        // Taken before the bytes are moved into the stream below.
        const std::string hash = Sha1Hex(bytes);
        if (hash != entry.Key)
            throw plat::IOException("Built-in gamedata object hash mismatch at path: " + file + ", expected " +
                                    entry.Key + ", got " + hash);
        // The identifier keeps the file name as the manifest spells it, not the lower-cased name
        // used for reading.
        objects.push_back({citadel::GamedataObjectIdentifier(result.Set.Identifier, name, entry.Filename, entry.Key),
                           std::make_unique<plat::MemoryStream>(std::move(bytes), false)});
    }
    result.Objects = citadel::GamedataObjects(std::move(objects));
    return result;
}

plat::async::Task<citadel::GamedataWithMetaInformation> ShippedGamedataCitadelService::LoadGamedataWithMetaInformation(
    plat::async::CancellationToken token) {
    // The lambda captures this, so the service has to be alive while Load runs.
    return plat::async::run_now([this] { return Load(); }, token);
}

using plat::async::CancellationToken;
using plat::async::Task;

// This and the operations below are not coroutines, so the exception leaves the call itself and no
// task is returned.
Task<citadel::ManifestUpdate> ShippedGamedataCitadelService::UpdateManifest(CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> ShippedGamedataCitadelService::StageGamedataUpdate(CancellationToken) { throw plat::NotImplementedException(); }
Task<> ShippedGamedataCitadelService::ApplyGamedataUpdate(CancellationToken) { throw plat::NotImplementedException(); }
Task<citadel::ClientManifest> ShippedGamedataCitadelService::LoadManifest(CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> ShippedGamedataCitadelService::SetExperiment(citadel::ClientExperiment, CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> ShippedGamedataCitadelService::SetOverride(citadel::GamedataReference, CancellationToken) {
    throw plat::NotImplementedException();
}
Task<> ShippedGamedataCitadelService::ClearOverride(CancellationToken) { throw plat::NotImplementedException(); }
Task<> ShippedGamedataCitadelService::ClearPinned(CancellationToken) { throw plat::NotImplementedException(); }

}  // namespace zarn::tubeway2

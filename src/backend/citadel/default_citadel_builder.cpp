#include "backend/citadel/default_citadel_builder.hpp"

#include <utility>

#include "backend/citadel/builtin_client_manifest_reader.hpp"
#include "backend/citadel/builtin_gamedata_reader.hpp"
#include "backend/citadel/default_client_manifest_manager.hpp"
#include "backend/citadel/default_gamedata_manager.hpp"
#include "backend/citadel/default_state_manager.hpp"
#include "backend/citadel/gamedata_reference_index_reader.hpp"
#include "backend/citadel/http_downloader.hpp"
#include "backend/citadel/reference_gamedata_resolver.hpp"
#include "backend/citadel/remote_client_manifest_reader.hpp"
#include "backend/citadel/remote_gamedata_reader.hpp"
#include "backend/citadel/stored_client_manifest_reader.hpp"
#include "backend/citadel/stored_gamedata_read_writer.hpp"
#include "backend/model/citadel/citadel_exception.hpp"
#include "bootstrap/framework/shipped_files.hpp"
#include "core/settings/settings.hpp"
#include "meta/storage/encrypted_file_storage_factory.hpp"
#include "meta/storage/file_storage_factory.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;
using Streamed = Task<std::unique_ptr<plat::Stream>>;

namespace {

// The shipped readers of an application without a package: every read is a miss.
class NoShippedFiles final : public IGamedataReaderStatic, public IClientManifestReader {
public:
    Task<std::string> ReadManifestKey(CancellationToken) override { return Missing<std::string>(); }
    Streamed ReadManifest(GamedataIdentifier, CancellationToken) override {
        return Missing<std::unique_ptr<plat::Stream>>();
    }
    Streamed ReadObject(GamedataObjectIdentifier, CancellationToken) override {
        return Missing<std::unique_ptr<plat::Stream>>();
    }
    Streamed ReadClientManifest(ClientIdentifier identifier, CancellationToken) override {
        return plat::async::from_exception<std::unique_ptr<plat::Stream>>(std::make_exception_ptr(
            NotfoundException("Client manifest not found streaming assets: " + identifier.ToString())));
    }

private:
    template <class T>
    static Task<T> Missing() {
        return plat::async::from_exception<T>(
            std::make_exception_ptr(NotfoundException("No built-in gamedata available")));
    }
};

// A relative path that stays below its root: no root, no drive, no "..", no backslash.
std::filesystem::path Contained(const std::string& path, const char* name) {
    const std::filesystem::path relative(path);
    bool contained = !path.empty() && !relative.has_root_path() && path.find('\\') == std::string::npos &&
                     path.find('\0') == std::string::npos;
    for (const std::filesystem::path& part : relative)
        if (part == "..") contained = false;
    if (!contained)
        throw plat::ArgumentException(
            plat::format("{0} must be a folder inside the data folder, got \"{1}\"", name, plat::excerpt(path)), name);
    return relative;
}

}  // namespace

DefaultCitadelBuilder::Places DefaultCitadelBuilder::Places::OfApplication() {
    return Places{plat::Engine::current().application().persistent_data_path(), tubeway2::ShippedFiles()};
}

std::shared_ptr<DefaultCitadelService> DefaultCitadelBuilder::FromLoadSettings(
    common::Log logger, std::shared_ptr<http::IHttpRequester> requester) {
    auto settings = std::make_shared<DefaultCitadelSettings>(DefaultCitadelSettings::Defaults());
    settings->MergeSettings(*common::Settings::Fetch<DefaultCitadelSettings>());
    return FromSettings(std::move(settings), std::move(logger), std::move(requester), Places::OfApplication());
}

std::shared_ptr<DefaultCitadelService> DefaultCitadelBuilder::FromSettings(
    std::shared_ptr<const DefaultCitadelSettings> settings, common::Log logger,
    std::shared_ptr<http::IHttpRequester> requester, Places places) {
    if (!settings) throw plat::ArgumentException("DefaultCitadelSettings cannot be null", "settings");
    if (!requester) throw plat::ArgumentException("IHttpRequester cannot be null", "requester");
    if (places.PersistentDataPath.empty())
        throw plat::ArgumentException("The persistent data folder is not known", "PersistentDataPath");

    const std::string root =
        (places.PersistentDataPath / Contained(settings->PersistantPath, "PersistantPath")).string();
    auto downloader = std::make_shared<HttpDownloader>(logger, std::move(requester));
    const tubeway2::FileStorageFactory files(logger, root);

    std::shared_ptr<IClientManifestReader> shippedManifest;
    std::shared_ptr<IGamedataReaderStatic> shippedGamedata;
    if (places.Package) {
        const plat::PackageFiles shipped = places.Package->scoped(settings->BuiltinPath);
        shippedManifest = std::make_shared<BuiltinClientManifestReader>(logger, shipped.scoped("client"));
        shippedGamedata = std::make_shared<BuiltinGamedataReader>(logger, shipped.scoped("gamedata"));
    } else {
        auto none = std::make_shared<NoShippedFiles>();
        shippedManifest = none;
        shippedGamedata = none;
    }

    auto manifestManager = std::make_shared<DefaultClientManifestManager>(
        logger, std::make_shared<StoredClientManifestReader>(logger, files.Create({"client/manifest"})),
        shippedManifest,
        std::make_shared<RemoteClientManifestReader>(
            logger, downloader, RemoteClientManifestReader::Configuration{settings->HostnameManifests}));

    std::shared_ptr<tubeway2::IStorage> objects =
        settings->UseEncryption
            ? std::shared_ptr<tubeway2::IStorage>(
                  tubeway2::EncryptedFileStorageFactory(logger, (std::filesystem::path(root) / "enc").string())
                      .Create({"gamedata/objects"}))
            : std::shared_ptr<tubeway2::IStorage>(files.Create({"gamedata/objects"}));
    auto store = std::make_shared<StoredGamedataReadWriter>(logger, files.Create({"gamedata/manifest"}), objects);
    auto resolver = std::make_shared<ReferenceGamedataResolver>(
        logger, downloader, ReferenceGamedataResolver::Configuration{settings->HostnameGamedataReferences});
    auto gamedataManager = std::make_shared<DefaultGamedataManager>(
        logger, resolver, store, shippedGamedata,
        std::make_shared<RemoteGamedataReader>(logger, downloader,
                                               RemoteGamedataReader::Configuration{settings->HostnameGamedata}));
    auto indexReader = std::make_shared<GamedataReferenceIndexReader>(
        logger, downloader, GamedataReferenceIndexReader::Configuration{settings->HostnameGamedataReferences});
    auto state = std::make_shared<DefaultStateManager>(logger, files.Create({"configuration"}));

    DefaultCitadelService::Configuration configuration{
        settings->MakeForcedGamedataIdentifier().value_or(GamedataIdentifier::Empty())};
    return std::make_shared<DefaultCitadelService>(logger, settings->MakeClientIdentifier(), manifestManager,
                                                   gamedataManager, resolver, indexReader, state, configuration);
}

}  // namespace zarn::citadel

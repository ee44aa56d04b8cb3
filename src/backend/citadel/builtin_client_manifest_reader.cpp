#include "backend/citadel/builtin_client_manifest_reader.hpp"

#include <utility>

#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

BuiltinClientManifestReader::BuiltinClientManifestReader(common::Log logger, plat::PackageFiles package)
    : _logger(std::move(logger)), _package(std::move(package)) {}

plat::async::Task<std::unique_ptr<plat::Stream>> BuiltinClientManifestReader::ReadClientManifest(
    ClientIdentifier identifier, plat::async::CancellationToken token) {
    return plat::async::run_now(
        [&]() -> std::unique_ptr<plat::Stream> {
            try {
                return _package.open("manifest.json");
            } catch (const plat::FileNotFoundException&) {
                throw NotfoundException("Client manifest not found streaming assets: " + identifier.ToString(),
                                        std::current_exception());
            }
        },
        std::move(token));
}

}  // namespace zarn::citadel

/*
 * Asks a list of client manifest readers in order through the shared ReadFirst helper, supplying
 * only the call to make on a reader.
 */
#include "backend/citadel/prioritized_client_manifest_reader.hpp"

#include <utility>

#include "backend/citadel/read_first.hpp"

namespace zarn::citadel {

PrioritizedClientManifestReader::PrioritizedClientManifestReader(
    common::Log logger, std::vector<std::shared_ptr<IClientManifestReader>> readers)
    : _logger(std::move(logger)), _readers(std::move(readers)) {}

plat::async::Task<std::unique_ptr<plat::Stream>> PrioritizedClientManifestReader::ReadClientManifest(
    ClientIdentifier identifier, plat::async::CancellationToken token) {
    // Captured by value because this function is no coroutine: its parameters end at the return,
    // while the returned task may still run.
    auto ask = [identifier = std::move(identifier), token = std::move(token)](IClientManifestReader& reader) {
        return reader.ReadClientManifest(identifier, token);
    };
    return ReadFirst(_readers, std::move(ask), "No readers available for gamedata manifest");
}

}  // namespace zarn::citadel

/*
 * Serves manifests and objects from an ordered list of gamedata readers. Both methods wrap the
 * matching reader call in a lambda and leave the walk through the list to ReadFirst, differing
 * only in the call and the message.
 */
#include "backend/citadel/prioritized_gamedata_reader.hpp"

#include <utility>

#include "backend/citadel/read_first.hpp"

namespace zarn::citadel {

PrioritizedGamedataReader::PrioritizedGamedataReader(common::Log logger,
                                                     std::vector<std::shared_ptr<IGamedataReader>> readers)
    : _logger(std::move(logger)), _readers(std::move(readers)) {}

plat::async::Task<std::unique_ptr<plat::Stream>> PrioritizedGamedataReader::ReadManifest(
    GamedataIdentifier identifier, plat::async::CancellationToken token) {
    // The lambda owns the identifier and token, since the parameters are gone once the task has
    // been returned. The call copies them, so they stay intact for a further reader.
    auto ask = [identifier = std::move(identifier), token = std::move(token)](IGamedataReader& reader) {
        return reader.ReadManifest(identifier, token);
    };
    return ReadFirst(_readers, std::move(ask), "No readers available for gamedata manifest");
}

plat::async::Task<std::unique_ptr<plat::Stream>> PrioritizedGamedataReader::ReadObject(
    GamedataObjectIdentifier identifier, plat::async::CancellationToken token) {
    auto ask = [identifier = std::move(identifier), token = std::move(token)](IGamedataReader& reader) {
        return reader.ReadObject(identifier, token);
    };
    return ReadFirst(_readers, std::move(ask), "No readers available for gamedata object");
}

}  // namespace zarn::citadel

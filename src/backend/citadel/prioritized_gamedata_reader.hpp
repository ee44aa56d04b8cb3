/*
 * Declares a gamedata reader composed of other readers, so code that expects a single
 * IGamedataReader can use several sources without knowing it.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/citadel/i_gamedata_reader.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// The first manifest or object that one of the readers, in order, hands out.
class PrioritizedGamedataReader final : public IGamedataReader {
public:
    PrioritizedGamedataReader(common::Log logger, std::vector<std::shared_ptr<IGamedataReader>> readers);

    plat::async::Task<std::unique_ptr<plat::Stream>> ReadManifest(GamedataIdentifier identifier,
                                                                  plat::async::CancellationToken token) override;
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadObject(GamedataObjectIdentifier identifier,
                                                                plat::async::CancellationToken token) override;

private:
    common::Log _logger;
    // The order is the preference: an earlier reader's stream hides whatever later ones hold. The
    // list is shared ownership and is set only in the constructor.
    std::vector<std::shared_ptr<IGamedataReader>> _readers;
};

}  // namespace zarn::citadel

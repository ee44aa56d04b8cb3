#pragma once

#include "backend/model/citadel/gamedata_identifier.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::citadel {

// Turns an identifier whose key is a reference name into one that holds the key.
class IGamedataResolver {
public:
    virtual ~IGamedataResolver() = default;
    virtual plat::async::Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier,
                                                          plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::citadel

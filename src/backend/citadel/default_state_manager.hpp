#pragma once

#include <memory>

#include "backend/citadel/i_state_manager.hpp"
#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"

namespace zarn::citadel {

// The state store over one storage folder: each key one file of JSON, named by the key. The last
// value read or written per key is cached, and the cache answers before the file does: a write
// fills it before the storage write starts, so a read after a failed write gives the new value.
// Files are written transactionally. Safe from several threads; tasks under way keep what they
// use alive.
class DefaultStateManager final : public IStateManager {
public:
    DefaultStateManager(common::Log logger, std::shared_ptr<tubeway2::IStorage> storage);

    plat::async::Task<> Clear(std::string key, plat::async::CancellationToken token) override;

protected:
    plat::async::Task<std::any> ReadValue(std::string key, std::any fallback, const StateCodec& codec,
                                          plat::async::CancellationToken token) override;
    std::any ReadValue(std::string key, std::any fallback, const StateCodec& codec) override;
    plat::async::Task<> WriteValue(std::string key, std::any value, const StateCodec& codec,
                                   plat::async::CancellationToken token) override;

private:
    struct Core;
    static plat::async::Task<std::any> ReadAsync(std::shared_ptr<Core> core, std::string key, std::any fallback,
                                                 const StateCodec& codec, plat::async::CancellationToken token);

    std::shared_ptr<Core> _core;
};

}  // namespace zarn::citadel

#pragma once

#include <memory>
#include <string>

#include "meta/storage/i_storage.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

// The local store's side of the readers. Each function keeps the storage alive until its task ends.
namespace zarn::citadel::StoredReads {

// The stored value of the key; a missing one fails with NotfoundException(missing), its inner
// failure the storage's.
plat::async::Task<std::unique_ptr<plat::Stream>> Open(std::shared_ptr<tubeway2::IStorage> storage, std::string key,
                                                      std::string missing, plat::async::CancellationToken token);

// The stored value, in memory, once its bytes hash to `expected`. A mismatch, and a copy that
// cannot be read (a file cut short by a crash), fail with ValidationException starting with `what`.
plat::async::Task<std::unique_ptr<plat::Stream>> OpenVerified(std::shared_ptr<tubeway2::IStorage> storage,
                                                              std::string key, std::string missing,
                                                              std::string expected, std::string what,
                                                              plat::async::CancellationToken token);

// Replaces the stored value atomically: a crash leaves the old value or the new one.
plat::async::Task<> Write(std::shared_ptr<tubeway2::IStorage> storage, std::string key, plat::Stream& stream,
                          plat::async::CancellationToken token);

}  // namespace zarn::citadel::StoredReads

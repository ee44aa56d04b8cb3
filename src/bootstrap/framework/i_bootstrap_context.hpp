#pragma once

#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"

namespace zarn::tubeway2 {

// What a start-up item is given to run with. It stays alive until the item's task has ended,
// so an item coroutine may keep the reference across its awaits.
class IBootstrapContext {
public:
    virtual ~IBootstrapContext() = default;

    // The bootstrapper's own channel.
    virtual const common::Log& Log() const = 0;
    // Canceled when the run is, or when a sibling in the same stage fails: items must watch it.
    virtual plat::async::CancellationToken Token() const = 0;
};

}  // namespace zarn::tubeway2

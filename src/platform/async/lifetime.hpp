#pragma once

#include "platform/async/cancellation.hpp"

namespace plat::async {

// The safe way for an object's coroutines to outlive nothing: the owner keeps a LifetimeScope
// member and its coroutines await with token() (with_cancellation, delay(d, token), frame waits).
// Destroying the scope cancels, so those awaits end with OperationCanceledException and no code
// after them runs against the destroyed object.
//
// Declare it as the LAST member: members are destroyed in reverse order, so the scope cancels
// while the rest of the object is still intact (or call cancel() first thing in the destructor).
// A catch block in such a coroutine must not touch the object either.
class LifetimeScope {
public:
    LifetimeScope() = default;
    ~LifetimeScope() { source_.cancel(); }
    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;

    CancellationToken token() const noexcept { return source_.token(); }
    void cancel() { source_.cancel(); }
    bool is_ended() const noexcept { return source_.is_cancellation_requested(); }

private:
    CancellationSource source_;
};

}  // namespace plat::async

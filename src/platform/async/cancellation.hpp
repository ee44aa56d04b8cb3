#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include "platform/base/time.hpp"

namespace plat::async {

namespace detail {
struct CancelState;
}

// Undoes one on_cancel: RAII, movable. Disposing while the callback runs on another thread
// waits for it to finish, so that what the callback touches may be freed right afterwards.
class [[nodiscard]] Registration {
public:
    Registration() noexcept = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { dispose(); }

    void dispose() noexcept;
    // Still registered (not yet run, not disposed).
    bool is_active() const noexcept;

private:
    friend class CancellationToken;
    Registration(std::weak_ptr<detail::CancelState> state, std::uint64_t id) noexcept
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

// A view of a cancellation source. The default token (none()) can never be canceled.
class CancellationToken {
public:
    CancellationToken() noexcept = default;
    static CancellationToken none() noexcept { return {}; }

    bool can_be_canceled() const noexcept { return state_ != nullptr; }
    bool is_cancellation_requested() const noexcept;
    // Throws OperationCanceledException once cancellation has been requested.
    void throw_if_cancellation_requested() const;

    // Runs fn synchronously on the cancelling thread, in registration order; at once (and an
    // empty registration back) when cancellation was already requested. A callback that throws
    // is reported to the unobserved handler.
    Registration on_cancel(std::function<void()> fn) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a.state_ == b.state_;
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) noexcept : state_(std::move(state)) {}
    std::shared_ptr<detail::CancelState> state_;
};

// Owns a cancellation; tokens share its state and may outlive it. Destroying the source
// disposes it (its timer and parent links go; tokens keep whatever state it reached).
class CancellationSource {
public:
    CancellationSource();
    ~CancellationSource();
    CancellationSource(CancellationSource&& other) noexcept = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    // A moved-from source hands out tokens that cannot be canceled.
    CancellationToken token() const noexcept { return CancellationToken(state_); }
    bool is_cancellation_requested() const noexcept;

    // Idempotent; callbacks run on this thread before it returns.
    void cancel();
    // Cancels after d on the current runtime's timer service (so in virtual time under a manual
    // clock). A later call replaces the earlier timer; no effect once canceled. Throws
    // InvalidOperationException after dispose() or when there is no runtime.
    void cancel_after(Duration d);

    // Drops the timer and the links to parents: afterwards only cancel() can cancel it.
    void dispose() noexcept;
    bool is_disposed() const noexcept;

    // Canceled as soon as any parent is (at once if one already is).
    static CancellationSource linked(std::span<const CancellationToken> parents);
    static CancellationSource linked(std::initializer_list<CancellationToken> parents);

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace plat::async

/*
 * Passes identity token requests on to the wrapped provider, moving them to the runtime's main
 * context when the caller is elsewhere. Providing and refreshing share one path and differ by a
 * flag.
 */
#include "services/analytics/main_thread_token_provider.hpp"

#include <utility>

#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"

namespace zarn::analytics {

using auth::meta::AuthIdentityToken;

MainThreadTokenProvider::MainThreadTokenProvider(std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> inner)
    : _inner(std::move(inner)) {}

plat::async::Task<AuthIdentityToken> MainThreadTokenProvider::ProvideIdentityToken(
    plat::async::CancellationToken token) {
    return Call(false, std::move(token));
}

plat::async::Task<AuthIdentityToken> MainThreadTokenProvider::RefreshIdentityToken(
    plat::async::CancellationToken token) {
    return Call(true, std::move(token));
}

plat::async::Task<AuthIdentityToken> MainThreadTokenProvider::Call(bool refresh, plat::async::CancellationToken token) {
    // Holds its own reference to the provider and its own copy of the token, so a queued call does
    // not depend on this object staying alive.
    auto call = [inner = _inner, refresh, token] {
        return refresh ? inner->RefreshIdentityToken(token) : inner->ProvideIdentityToken(token);
    };
    plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    if (!runtime || plat::async::Context::current() == &runtime->main()) return call();
    return plat::async::with_cancellation(plat::async::start_on(runtime->main(), std::move(call), token), token);
}

}  // namespace zarn::analytics

#pragma once

#include <memory>

#include "backend/model/auth/i_auth_identity_token_provider.hpp"

namespace zarn::analytics {

// The account service keeps its state on the main thread and takes no locks: a token asked for
// on another thread (the upload's) is asked for on the main thread instead, and the caller's
// wait ends as soon as its token is cancelled, so a quitting game never waits for the main
// thread on the main thread. On the main thread, or without a runtime, the call goes straight on.
class MainThreadTokenProvider final : public auth::meta::IAuthIdentityTokenProvider {
public:
    explicit MainThreadTokenProvider(std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> inner);

    plat::async::Task<auth::meta::AuthIdentityToken> ProvideIdentityToken(
        plat::async::CancellationToken token) override;
    plat::async::Task<auth::meta::AuthIdentityToken> RefreshIdentityToken(
        plat::async::CancellationToken token) override;

private:
    plat::async::Task<auth::meta::AuthIdentityToken> Call(bool refresh, plat::async::CancellationToken token);

    std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> _inner;
};

}  // namespace zarn::analytics

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend/model/auth/auth_identity_token.hpp"
#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/http/i_http_requester.hpp"
#include "core/log/log.hpp"
#include "platform/async/task.hpp"
#include "services/analytics/i_post_analytics.hpp"

namespace zarn::analytics {

// The collector's endpoint: one authenticated POST of "{base}/v1.0/analytics/send" per chunk,
// gzip-compressed when asked. Exactly 200 is success (the collector's contract: 201 and 204
// are rejections). The log names a body by its sizes and MD5 only, never its text or the token.
class PostAnalyticsProvider final : public IPostAnalytics, public std::enable_shared_from_this<PostAnalyticsProvider> {
public:
    static constexpr std::string_view ApiVersion = "v1.0";

    // The token provider may be null: nothing can be posted then.
    PostAnalyticsProvider(std::shared_ptr<http::IHttpRequester> httpLayer,
                          std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokenProvider, std::string baseURL,
                          bool useCompression, common::Log logger);

    // A base URL and a token provider.
    bool CanPost() const override { return !BaseURL.empty() && _tokenProvider != nullptr; }
    // Must be owned by a shared_ptr. One upload at a time (the held token is not guarded).
    void PostAnalyticsEvents(plat::Bytes body, std::int32_t uncompressedLength, std::string md5, Completion done,
                             plat::async::CancellationToken stop) override;

    // "{BaseURL}/v1.0/analytics/send".
    std::string Address() const;

    const bool UseCompression;
    const std::string BaseURL;

private:
    static plat::async::Task<> Upload(std::shared_ptr<PostAnalyticsProvider> self, plat::Bytes body,
                                      std::int32_t uncompressedLength, std::string md5, Completion done,
                                      plat::async::CancellationToken stop);
    // False (logged) when no token could be had.
    plat::async::Task<bool> EnsureToken(plat::async::CancellationToken stop);

    std::shared_ptr<http::IHttpRequester> _httpLayer;
    common::Log _logger;
    std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> _tokenProvider;
    auth::meta::AuthIdentityToken _currentToken = auth::meta::AuthIdentityToken::Invalid;
};

}  // namespace zarn::analytics

#pragma once

#include <memory>

#include "backend/citadel/i_downloader.hpp"
#include "backend/model/http/i_http_requester.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// Downloads through the HTTP requester with a plain GET and judges the status: 403 and 404 are
// NotfoundException, 502 and 503 OfflineException, any other failure status NetworkException.
// Network failures (those and the requester's) are logged as errors and passed on unchanged;
// nothing is retried.
class HttpDownloader final : public IDownloader {
public:
    HttpDownloader(common::Log logger, std::shared_ptr<http::IHttpRequester> requester);

    using IDownloader::Download;
    plat::async::Task<std::unique_ptr<plat::Stream>> Download(std::string address, std::string loggable,
                                                              plat::async::CancellationToken token) override;

private:
    common::Log _logger;
    std::shared_ptr<http::IHttpRequester> _requester;
};

}  // namespace zarn::citadel

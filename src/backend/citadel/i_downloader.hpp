#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/stream.hpp"

namespace zarn::citadel {

// Fetches one address of the gamedata service.
class IDownloader {
public:
    virtual ~IDownloader() = default;

    // The body of the answer, in memory (seekable). `loggable` is what logs and failure messages
    // show in place of the address, for addresses that carry a secret.
    virtual plat::async::Task<std::unique_ptr<plat::Stream>> Download(std::string address, std::string loggable,
                                                                      plat::async::CancellationToken token) = 0;

    plat::async::Task<std::unique_ptr<plat::Stream>> Download(std::string address,
                                                              plat::async::CancellationToken token) {
        std::string loggable = address;
        return Download(std::move(address), std::move(loggable), std::move(token));
    }
};

}  // namespace zarn::citadel

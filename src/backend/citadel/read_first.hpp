#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/async/task.hpp"
#include "platform/base/stream.hpp"

namespace zarn::citadel {

// Asks the readers in order and hands out the first stream one gives; when all fail, the last
// one's failure passes on unchanged. No readers: UnavailableException(none).
template <class Reader, class Ask>
plat::async::Task<std::unique_ptr<plat::Stream>> ReadFirst(std::vector<std::shared_ptr<Reader>> readers, Ask ask,
                                                           std::string none) {
    if (readers.empty()) throw UnavailableException(std::move(none));
    std::exception_ptr last;
    for (const std::shared_ptr<Reader>& reader : readers) {
        try {
            plat::async::Task<std::unique_ptr<plat::Stream>> asking = ask(*reader);
            co_return co_await std::move(asking);
        } catch (...) {
            last = std::current_exception();
        }
    }
    std::rethrow_exception(last);
}

}  // namespace zarn::citadel

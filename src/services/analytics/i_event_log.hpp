#pragma once

#include <memory>
#include <string_view>

#include "services/analytics/async_res.hpp"

namespace zarn::analytics {

// The on-disk log of analytics events, handed to the uploader one JSON body at a time.
class IEventLog {
public:
    virtual ~IEventLog() = default;

    virtual bool HasData() const = 0;
    virtual void Shutdown() = 0;
    virtual void Append(std::string_view eventJson) = 0;
    // A request answered later on the log's thread: wait for IsReady.
    virtual std::shared_ptr<AsyncRes> GetNextChunkForServerAsync() = 0;
    // The chunk last handed out is sent: it goes (later, on the log's thread).
    virtual void ConsumeChunk() = 0;
    // The chunk last handed out is never to be sent: it is set aside (later, on the log's thread).
    virtual void SetAsideChunk() = 0;
};

}  // namespace zarn::analytics

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/time.hpp"
#include "services/analytics/async_res.hpp"
#include "services/analytics/i_chunker.hpp"

namespace zarn::analytics {

// The file work of the event log, one pass at a time on the log's thread.
class IPersistentEventLogWorker {
public:
    virtual ~IPersistentEventLogWorker() = default;

    // The last pass did nothing.
    virtual bool IsIdle() const = 0;
    virtual bool HasData() const = 0;
    virtual void Work() = 0;
    virtual void Enqueue(plat::Bytes event) = 0;
    virtual void SetConsumeChunk() = 0;
    virtual std::shared_ptr<AsyncRes> GetNextChunkAsync() = 0;

    virtual void SetSetAsideChunk() = 0;
    // The wait the next pass should keep after a failed one; zero after one that did not fail.
    virtual plat::Duration RetryDelay() const = 0;
    virtual bool HasQueuedEvents() const = 0;
    // Brings the buffer to the device.
    virtual void SyncBuffer() = 0;
    // Tests only: called on the log's thread with each event once its entry's append returned.
    virtual void SetAcknowledgedObserver(std::function<void(std::string_view eventJson)> observer) = 0;
};

class IPersistentEventLogWorkerFactory {
public:
    virtual ~IPersistentEventLogWorkerFactory() = default;
    virtual std::unique_ptr<IPersistentEventLogWorker> Create(std::string bufferKey, std::shared_ptr<IChunker> chunker,
                                                              std::shared_ptr<tubeway2::IStorage> storage,
                                                              common::Log log) const = 0;
};

}  // namespace zarn::analytics

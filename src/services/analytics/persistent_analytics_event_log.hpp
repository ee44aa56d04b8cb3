#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"
#include "platform/sys/threads.hpp"
#include "services/analytics/chunker_factory.hpp"
#include "services/analytics/event_log_timer.hpp"
#include "services/analytics/i_event_log.hpp"
#include "services/analytics/i_persistent_event_log_worker.hpp"

namespace zarn::analytics {

// The event log over one file store, with one worker thread that does its file work. Posters only
// queue an event's bytes and wake the thread, which starts on the first call that needs it.
// An event is acknowledged once its append to the buffer has returned: from then on a kill
// loses it nowhere and doubles it nowhere, until a consume or set-aside of its chunk. The buffer
// is synced when the queue runs empty, before it becomes a chunk and at shutdown.
class PersistentAnalyticsEventLog : public IEventLog {
public:
    // The buffer's key: the bare name, directly in the store's folder.
    static constexpr std::string_view BufferKey = "Zarn_Analytics_Buffer.log";
    // How long Shutdown keeps writing what is queued.
    static constexpr plat::Duration ShutdownDrainLimit = std::chrono::seconds(2);

    static std::unique_ptr<PersistentAnalyticsEventLog> CreateAnalyticsEventLog(
        std::string storagePath, std::int32_t chunkSizeThresholdKB, std::int64_t storageLimitKB,
        std::shared_ptr<tubeway2::IStorage> storage, common::Log log, std::shared_ptr<IEventLogTimer> timer = nullptr);

    // Opens the store (its folder lock, the clean-up of buffers a kill left: a folder another
    // process holds fails here with the lock's IOException and nothing is changed), makes the
    // chunk store and recovers its chunks, then the worker. No thread yet. Without a timer, real
    // time.
    PersistentAnalyticsEventLog(common::Log log, std::shared_ptr<tubeway2::IStorage> storage,
                                const IChunkerFactory& chunkers, const IPersistentEventLogWorkerFactory& workers,
                                std::shared_ptr<IEventLogTimer> timer = nullptr);
    // Shutdown.
    ~PersistentAnalyticsEventLog() override;

    bool HasData() const override { return _worker->HasData(); }
    // Writes what is queued (for at most ShutdownDrainLimit; the rest stays queued for a later
    // thread), syncs the buffer and ends the thread. A later call starts a new one.
    void Shutdown() override;
    // AnalyticsChunkingException, naming the event's "event_name" and size, when the text is
    // larger than the chunk size threshold: nothing is queued. With the store full the oldest
    // chunk goes first, on this thread.
    void Append(std::string_view eventJson) override;
    std::shared_ptr<AsyncRes> GetNextChunkForServerAsync() override;
    void ConsumeChunk() override;
    void SetAsideChunk() override;

    // Tests only: called on the log's thread with each event's JSON once it is acknowledged.
    void SetAcknowledgedObserver(std::function<void(std::string_view eventJson)> observer);
    const IChunker& Chunks() const { return *_chunker; }

private:
    void SignalWorker();
    void Run();
    // Between failed passes; Shutdown ends it.
    void WaitUnlessStopping(plat::Duration wait);
    void Drain();

    std::shared_ptr<IChunker> _chunker;
    std::unique_ptr<IPersistentEventLogWorker> _worker;
    common::Log _logger;
    std::shared_ptr<tubeway2::IStorage> _storage;
    plat::sys::AutoResetEvent _workerThreadEvent;
    std::thread _workerThread;
    std::atomic<bool> _workerThreadRunning{false};
    // Starting and ending the thread.
    std::mutex _threadLock;
    std::shared_ptr<IEventLogTimer> _timer;
};

}  // namespace zarn::analytics

#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/utils/ranked_mutex.hpp"
#include "services/analytics/analytics_event_log_keeper.hpp"
#include "services/analytics/i_persistent_event_log_worker.hpp"
#include "services/analytics/retry_back_off.hpp"

namespace zarn::analytics {

// The event log's file work. Each pass writes at most one queued event (appended to the buffer
// as one entry, so a kill cuts at most that entry), then serves a deletion or set-aside of the
// chunk handed out (nothing when none was, or when it is gone already: a full store dropped it),
// else a pending chunk request. The first pass that touches the buffer in a
// process repairs it: an entry a crash cut is dropped (a stored rewrite), a buffer shorter than
// its header deleted, an unreadable one set aside. An event whose append fails goes back to the
// head of the queue and the next pass waits (RetryBackOff); the failure is logged once per streak.
// Chunk 0 without events is consumed with a warning and the next one read; one shorter than its
// header, or failing to read on three requests in a row, is set aside.
//
// Locks: the queue lock alone; the buffer lock, then the chunk store's, then the storage's.
class PersistentAnalyticsEventLogWorker : public IPersistentEventLogWorker {
public:
    PersistentAnalyticsEventLogWorker(std::string bufferKey, std::shared_ptr<IChunker> chunker,
                                      std::shared_ptr<tubeway2::IStorage> storage, common::Log log);

    bool IsIdle() const override { return _isIdle.load(); }
    // Chunks, the buffer file or queued events.
    bool HasData() const override;
    void Work() override;
    void Enqueue(plat::Bytes event) override;
    void SetConsumeChunk() override { _consumeChunk = true; }
    // AnalyticsChunkingException "Only one GetNextChunkAsync request allowed at a time." while
    // one is pending.
    std::shared_ptr<AsyncRes> GetNextChunkAsync() override;

    void SetSetAsideChunk() override { _setAsideChunk = true; }
    plat::Duration RetryDelay() const override { return plat::Duration(_retryDelay.load()); }
    bool HasQueuedEvents() const override;
    void SyncBuffer() override;
    void SetAcknowledgedObserver(std::function<void(std::string_view eventJson)> observer) override;

    static constexpr int ReadAttempts = 3;

private:
    enum class Removal { Consume, SetAside };

    // Marks the event taken as being written, until Written.
    std::optional<plat::Bytes> TakeEvent();
    void Written();
    void PutBack(plat::Bytes event);
    std::shared_ptr<AsyncRes> PendingRequest() const;
    void ClearRequest();

    // Under the buffer lock.
    void CheckBufferOnce();
    std::int64_t StoredBufferLength() const;
    void AppendEntry(const plat::Bytes& event);
    void ChunkBufferIfDue();
    void Discard(const plat::Bytes& event);
    void Acknowledge(const plat::Bytes& event);

    void RemoveHandedOut(Removal removal);
    void AnswerRequest(AsyncRes& request);
    // Chunk 0 to read, after the ones without events are consumed and short ones set aside.
    void SkipBadFirstChunks();
    std::optional<plat::Bytes> ReadFirstChunk(std::uint64_t& consumeCount);

    void Succeeded();
    void Failed(const std::exception_ptr& failure);

    std::string _workFilePath;
    common::RankedMutex _workFileLock{common::LockRanks::AnalyticsBuffer, "analytics buffer"};
    std::shared_ptr<tubeway2::IStorage> _storage;
    std::shared_ptr<IChunker> _chunker;
    common::Log _logger;
    mutable common::RankedMutex _queueLock{common::LockRanks::AnalyticsQueue, "analytics queue"};
    // Under the queue lock.
    std::shared_ptr<AsyncRes> _getChunkAsyncRes;
    std::deque<plat::Bytes> _events;
    bool _writing = false;

    bool _hasSentDiscardWarning = false;
    std::atomic<bool> _isIdle{true};
    std::atomic<bool> _consumeChunk{false};
    std::atomic<bool> _setAsideChunk{false};
    AnalyticsEventLogKeeper _eventLogKeeper;

    // The log's thread only.
    bool _bufferChecked = false;
    // The consume count at which the chunk last handed out was read.
    std::optional<std::uint64_t> _handedOut;
    int _readFailures = 0;
    std::uint64_t _readFailuresAt = 0;
    RetryBackOff _backOff;
    std::atomic<plat::Duration::rep> _retryDelay{0};

    std::mutex _observerLock;
    std::function<void(std::string_view)> _acknowledged;
};

class PersistentAnalyticsEventLogWorkerFactory : public IPersistentEventLogWorkerFactory {
public:
    std::unique_ptr<IPersistentEventLogWorker> Create(std::string bufferKey, std::shared_ptr<IChunker> chunker,
                                                      std::shared_ptr<tubeway2::IStorage> storage,
                                                      common::Log log) const override;
};

}  // namespace zarn::analytics

/*
 * Takes analytics events from callers and has one background thread write them to disk and group
 * them into chunks for upload. Append and the chunk calls leave their work with the worker object;
 * SignalWorker then starts the thread if none runs and wakes it. Run makes passes until one finds
 * nothing to do, then sleeps. A caller asks for a chunk, sends it, and consumes it or sets it
 * aside before asking for the next.
 */
#include "services/analytics/persistent_analytics_event_log.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/base/excerpt.hpp"
#include "platform/base/format.hpp"
#include "services/analytics/analytics_chunking_exception.hpp"
#include "services/analytics/persistent_analytics_event_log_worker.hpp"

namespace zarn::analytics {

namespace {

// The event's name as the analytics JSON writes it, for messages that must not carry the event's
// content (its ids).
std::string EventNameOf(std::string_view json) {
    // Matched exactly, with no space after the colon: {"event_name": "x"} gives "(none)".
    constexpr std::string_view key = "\"event_name\":\"";
    const std::size_t at = json.find(key);
    if (at == std::string_view::npos) return "(none)";
    std::string name;
    for (std::size_t i = at + key.size(); i < json.size() && json[i] != '"'; ++i) {
        // An escaped character is kept without its backslash, so a\"b is read as a"b and the
        // escaped quote does not end the name.
        if (json[i] == '\\' && i + 1 < json.size()) ++i;
        name += json[i];
    }
    return plat::excerpt(name);
}

}  // namespace

std::unique_ptr<PersistentAnalyticsEventLog> PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
    std::string storagePath, std::int32_t chunkSizeThresholdKB, std::int64_t storageLimitKB,
    std::shared_ptr<tubeway2::IStorage> storage, common::Log log, std::shared_ptr<IEventLogTimer> timer) {
    const ChunkerFactory chunkers(storageLimitKB, chunkSizeThresholdKB, std::move(storagePath));
    const PersistentAnalyticsEventLogWorkerFactory workers;
    return std::make_unique<PersistentAnalyticsEventLog>(std::move(log), std::move(storage), chunkers, workers,
                                                         std::move(timer));
}

PersistentAnalyticsEventLog::PersistentAnalyticsEventLog(common::Log log, std::shared_ptr<tubeway2::IStorage> storage,
                                                         const IChunkerFactory& chunkers,
                                                         const IPersistentEventLogWorkerFactory& workers,
                                                         std::shared_ptr<IEventLogTimer> timer)
    : _logger(std::move(log)),
      _storage(std::move(storage)),
      _timer(timer ? std::move(timer) : std::make_shared<RealEventLogTimer>()) {
    _storage->Open();
    _chunker = chunkers.Create(_storage, _logger);
    _chunker->RecoverLostChunks();
    _worker = workers.Create(std::string(BufferKey), _chunker, _storage, _logger);
}

PersistentAnalyticsEventLog::~PersistentAnalyticsEventLog() { Shutdown(); }

void PersistentAnalyticsEventLog::Append(std::string_view eventJson) {
    const auto size = static_cast<std::int64_t>(eventJson.size());
    // A size equal to the threshold is still accepted. The check comes before any change, so a
    // refused event costs no stored chunk.
    if (size > _chunker->ChunkSizeThresholdBytes()) {
        const std::string name = EventNameOf(eventJson);
        _logger.ErrorFormat(
            "Trying to add supersized analytics event to log! Event data is ~{0} bytes, max chunk size {2}, "
            "event_name: {1}",
            size, name, _chunker->ChunkSizeThresholdBytes());
        throw AnalyticsChunkingException(
            plat::format("Trying to add supersized analytics event to log! Event data is ~{0} bytes, max chunk size "
                         "{1}, event_name: {2}",
                         size, _chunker->ChunkSizeThresholdBytes(), name));
    }
    if (_chunker->IsFull()) {
        _logger.Warning("Analytics cache reached max limit. Discarding a chunk so we can add more data");
        // Dropped here without telling the worker. If this was the chunk handed out, the worker
        // later finds its remembered position stale and removes nothing in its place.
        _chunker->ConsumeChunk();
    }
    _worker->Enqueue(plat::Bytes(eventJson.begin(), eventJson.end()));
    SignalWorker();
}

std::shared_ptr<AsyncRes> PersistentAnalyticsEventLog::GetNextChunkForServerAsync() {
    std::shared_ptr<AsyncRes> request = _worker->GetNextChunkAsync();
    SignalWorker();
    return request;
}

void PersistentAnalyticsEventLog::ConsumeChunk() {
    _worker->SetConsumeChunk();
    SignalWorker();
}

void PersistentAnalyticsEventLog::SetAsideChunk() {
    _worker->SetSetAsideChunk();
    SignalWorker();
}

void PersistentAnalyticsEventLog::SetAcknowledgedObserver(std::function<void(std::string_view)> observer) {
    _worker->SetAcknowledgedObserver(std::move(observer));
}

void PersistentAnalyticsEventLog::SignalWorker() {
    {
        std::lock_guard lock(_threadLock);
        if (!_workerThread.joinable()) {
            _workerThreadRunning = true;
            // Clears a signal left over from an earlier thread. The set below comes after it, so
            // the new thread is still woken for this call's work.
            _workerThreadEvent.reset();
            _workerThread = std::thread([this] { Run(); });
        }
    }
    _workerThreadEvent.set();
}

// The lock is held through the join, so a concurrent SignalWorker waits and then starts a fresh
// thread instead of running two at once. Run must not take this lock, or the join would deadlock.
void PersistentAnalyticsEventLog::Shutdown() {
    std::lock_guard lock(_threadLock);
    if (!_workerThread.joinable()) return;
    // Cleared before both wake-ups: the thread may be in the retry wait or in the event wait, and
    // on waking it must find the flag false.
    _workerThreadRunning = false;
    _timer->Wake();
    _workerThreadEvent.set();
    _workerThread.join();
    _workerThread = std::thread();
}

void PersistentAnalyticsEventLog::Run() {
    while (_workerThreadRunning) {
        _worker->Work();
        if (const plat::Duration wait = _worker->RetryDelay(); wait > plat::Duration::zero()) {
            WaitUnlessStopping(wait);
            continue;
        }
        // The zero wait polls the signal and uses it up, so work queued during the pass gets
        // another pass before the thread sleeps.
        if (!_worker->IsIdle() || _workerThreadEvent.wait_for(plat::Duration::zero())) continue;
        _workerThreadEvent.wait();
    }
    Drain();
}

void PersistentAnalyticsEventLog::WaitUnlessStopping(plat::Duration wait) {
    _timer->Wait(wait, [this] { return !_workerThreadRunning; });
}

void PersistentAnalyticsEventLog::Drain() {
    const plat::Duration deadline = _timer->Now() + ShutdownDrainLimit;
    while (_worker->HasQueuedEvents() && _timer->Now() < deadline) {
        _worker->Work();
        if (const plat::Duration wait = _worker->RetryDelay(); wait > plat::Duration::zero()) {
            const plat::Duration left = deadline - _timer->Now();
            // The stop flag is already down here and would end the wait at once, hence a condition
            // that stays false. With a delay of 5 s and 1.5 s left, the wait is 1.5 s.
            if (left > plat::Duration::zero()) _timer->Wait(std::min(wait, left), [] { return false; });
        }
    }
    try {
        _worker->SyncBuffer();
    } catch (...) {
        // An exception leaving the thread's function would end the process, so it stops here.
        _logger.Exception(std::current_exception());
    }
}

}  // namespace zarn::analytics

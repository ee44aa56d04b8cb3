/*
 * Carries events from a queue in memory to the buffer file, turns the buffer into chunks, and
 * hands chunk 0 out for upload. Callers only queue events, raise removal flags or file a request;
 * Work, run on the log's thread, picks these up pass by pass and turns a failure into a retry
 * delay instead of an exception. AnswerRequest remembers the consume count of the chunk it gave
 * out, and the next removal applies to that chunk alone. Code that changes the buffer file must
 * hold the buffer lock, which SyncBuffer takes for itself.
 */
#include "services/analytics/persistent_analytics_event_log_worker.hpp"

#include <utility>

#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"
#include "services/analytics/analytics_chunking_exception.hpp"

namespace zarn::analytics {

PersistentAnalyticsEventLogWorker::PersistentAnalyticsEventLogWorker(std::string bufferKey,
                                                                     std::shared_ptr<IChunker> chunker,
                                                                     std::shared_ptr<tubeway2::IStorage> storage,
                                                                     common::Log log)
    : _workFilePath(std::move(bufferKey)),
      _storage(std::move(storage)),
      _chunker(std::move(chunker)),
      _logger(std::move(log)) {}

bool PersistentAnalyticsEventLogWorker::HasData() const {
    {
        // First: an event between the queue and the file is in neither for a moment.
        std::lock_guard queue(_queueLock);
        if (!_events.empty() || _writing) return true;
    }
    return _chunker->ChunkCount() > 0 || _storage->Exists(_workFilePath);
}

bool PersistentAnalyticsEventLogWorker::HasQueuedEvents() const {
    std::lock_guard queue(_queueLock);
    return !_events.empty();
}

void PersistentAnalyticsEventLogWorker::Enqueue(plat::Bytes event) {
    std::lock_guard queue(_queueLock);
    _events.push_back(std::move(event));
}

std::optional<plat::Bytes> PersistentAnalyticsEventLogWorker::TakeEvent() {
    std::lock_guard queue(_queueLock);
    if (_events.empty()) return std::nullopt;
    plat::Bytes event = std::move(_events.front());
    _events.pop_front();
    // Set under the same lock as the pop, so HasData sees the event either in the queue or as
    // being written.
    _writing = true;
    return event;
}

void PersistentAnalyticsEventLogWorker::Written() {
    std::lock_guard queue(_queueLock);
    _writing = false;
}

void PersistentAnalyticsEventLogWorker::PutBack(plat::Bytes event) {
    std::lock_guard queue(_queueLock);
    _events.push_front(std::move(event));
}

std::shared_ptr<AsyncRes> PersistentAnalyticsEventLogWorker::GetNextChunkAsync() {
    std::lock_guard queue(_queueLock);
    if (_getChunkAsyncRes) throw AnalyticsChunkingException("Only one GetNextChunkAsync request allowed at a time.");
    _getChunkAsyncRes = std::make_shared<AsyncRes>();
    return _getChunkAsyncRes;
}

// Returns an owning copy: AnswerRequest empties the slot before it sets IsReady, and the object
// must outlive that even if the caller has dropped its own pointer.
std::shared_ptr<AsyncRes> PersistentAnalyticsEventLogWorker::PendingRequest() const {
    std::lock_guard queue(_queueLock);
    return _getChunkAsyncRes;
}

void PersistentAnalyticsEventLogWorker::ClearRequest() {
    std::lock_guard queue(_queueLock);
    _getChunkAsyncRes = nullptr;
}

void PersistentAnalyticsEventLogWorker::SetAcknowledgedObserver(std::function<void(std::string_view)> observer) {
    std::lock_guard lock(_observerLock);
    _acknowledged = std::move(observer);
}

void PersistentAnalyticsEventLogWorker::Work() {
    _isIdle = true;
    std::optional<plat::Bytes> event = TakeEvent();
    try {
        if (event) {
            _isIdle = false;
            if (_chunker->IsFull()) {
                // The store may have filled since Append made room, as events queued earlier can
                // have become chunks. The event is dropped without an acknowledgement.
                Discard(*event);
            } else {
                std::lock_guard buffer(_workFileLock);
                CheckBufferOnce();
                AppendEntry(*event);
                const plat::Bytes written = std::move(*event);
                // The entry is in the file now. Without this reset, a throw from the observer or
                // from chunk creation would put the event back and it would be written twice.
                event.reset();
                Acknowledge(written);
                ChunkBufferIfDue();
            }
            event.reset();
            Written();
            // What the queue held is on disk now, against a power loss too.
            if (!HasQueuedEvents()) SyncBuffer();
        }
        // The request is read before the removals: an uploader asks for the next chunk right after
        // it asked for the removal of the last one, so a request seen here comes with its removal,
        // which goes first (else the chunk removed next would be handed out again).
        const std::shared_ptr<AsyncRes> request = PendingRequest();
        // exchange reads and clears in one step, so a flag raised during the removal is kept for
        // the next pass. With both flags up the consume wins; the next pass then finds nothing
        // handed out, and the set-aside removes nothing.
        if (_consumeChunk.exchange(false)) {
            _isIdle = false;
            RemoveHandedOut(Removal::Consume);
        } else if (_setAsideChunk.exchange(false)) {
            _isIdle = false;
            RemoveHandedOut(Removal::SetAside);
        } else if (request) {
            _isIdle = false;
            AnswerRequest(*request);
        }
        Succeeded();
    } catch (...) {
        // An event whose append failed is written by a later pass, before any newer one.
        if (event) PutBack(std::move(*event));
        Written();
        Failed(std::current_exception());
    }
}

void PersistentAnalyticsEventLogWorker::Succeeded() {
    _retryDelay = 0;
    if (!_backOff.Failing()) return;
    _logger.InfoFormat("Analytics Worker - The event log works again after {0} failed passes.", _backOff.Succeeded());
}

void PersistentAnalyticsEventLogWorker::Failed(const std::exception_ptr& failure) {
    // Asked before Failed() counts this failure, since only the first one of a streak still finds
    // Failing() false.
    if (!_backOff.Failing()) _logger.Exception(failure);
    _retryDelay = _backOff.Failed().count();
}

// _bufferChecked is set only at the exits that leave a usable buffer or none, so a throw on the
// way makes the next pass check again.
void PersistentAnalyticsEventLogWorker::CheckBufferOnce() {
    if (_bufferChecked) return;
    if (!_storage->Exists(_workFilePath)) {
        _bufferChecked = true;
        return;
    }
    if (_storage->Stat(_workFilePath).Length < _storage->HeaderSize()) {
        _logger.Warning("Analytics Worker - The buffer is shorter than its header and holds no event; it is deleted.");
        _storage->Delete(_workFilePath);
        _bufferChecked = true;
        return;
    }
    plat::Bytes content;
    try {
        const std::unique_ptr<plat::Stream> file = _storage->ReadStream(_workFilePath);
        content = file->read_to_end();
        file->close();
    } catch (const plat::FileNotFoundException&) {
        // A file gone between Exists and the read is not a damaged buffer: the pass fails, and the
        // retry finds no file.
        throw;
    } catch (const plat::Exception& e) {
        _logger.ErrorFormat("Analytics Worker - The buffer cannot be read ({0}); a new one is started.", e.message());
        _chunker->SetAsideFile(_workFilePath);
        _bufferChecked = true;
        return;
    }
    // If 420 of 500 bytes are kept, 80 are reported as dropped and the first 420 are rewritten.
    // With none kept the file is deleted, so the next entry counts as a first one.
    const std::size_t kept = _eventLogKeeper.RepairedLength(content);
    if (kept != content.size()) {
        _logger.WarningFormat("Analytics Worker - Dropped {0} bytes of an entry a crash interrupted from the buffer.",
                              static_cast<std::int64_t>(content.size() - kept));
        if (kept == 0) {
            _storage->Delete(_workFilePath);
        } else {
            content.resize(kept);
            plat::MemoryStream repaired(std::move(content), false);
            _storage->WriteTransactional(_workFilePath, repaired);
        }
    }
    _bufferChecked = true;
}

std::int64_t PersistentAnalyticsEventLogWorker::StoredBufferLength() const {
    return _storage->Exists(_workFilePath) ? _storage->Stat(_workFilePath).Length : 0;
}

void PersistentAnalyticsEventLogWorker::AppendEntry(const plat::Bytes& event) {
    // The stored length counts the header. A missing file (0) or one of just the header has no
    // entry yet, so the keeper is told that this is the first.
    const bool first = StoredBufferLength() <= _storage->HeaderSize();
    _storage->Append(_workFilePath, _eventLogKeeper.Entry(event, first));
}

void PersistentAnalyticsEventLogWorker::ChunkBufferIfDue() {
    const std::int64_t length = StoredBufferLength();
    if (!_chunker->GetShouldCreateChunkForLength(length)) return;
    // Synced first, so that the chunk does not hold bytes a power loss could still take.
    _storage->Sync(_workFilePath);
    _chunker->CreateChunk(_workFilePath, length);
}

void PersistentAnalyticsEventLogWorker::SyncBuffer() {
    std::lock_guard buffer(_workFileLock);
    if (_storage->Exists(_workFilePath)) _storage->Sync(_workFilePath);
}

void PersistentAnalyticsEventLogWorker::Acknowledge(const plat::Bytes& event) {
    std::lock_guard lock(_observerLock);
    // The observer runs under this lock and the buffer lock, so it must not set a new observer
    // from inside. The view is valid only during the call.
    if (_acknowledged) _acknowledged(std::string_view(reinterpret_cast<const char*>(event.data()), event.size()));
}

void PersistentAnalyticsEventLogWorker::Discard(const plat::Bytes& event) {
    // One warning per full spell: RemoveHandedOut lowers the flag once a removal makes room. The
    // info line below comes with each discarded event.
    if (!_hasSentDiscardWarning) {
        _logger.WarningFormat(
            "Analytics Worker - Discarding Analytic events\nMax storage size has been exceeded. (used bytes {0}, max {1})",
            _chunker->ChunkSizes(), _chunker->StorageLimitBytes());
        _hasSentDiscardWarning = true;
    }
    _logger.InfoFormat(
        "Analytics Worker - Discarding Analytic event\nMax storage size has been exceeded. (used bytes {0}, max {1}, "
        "discarded {2} bytes)",
        _chunker->ChunkSizes(), _chunker->StorageLimitBytes(), static_cast<std::int64_t>(event.size()));
}

void PersistentAnalyticsEventLogWorker::RemoveHandedOut(Removal removal) {
    const bool wasFull = _chunker->IsFull();
    // Only the chunk handed out may go: any other one has not been sent.
    const std::optional<std::uint64_t> at = std::exchange(_handedOut, std::nullopt);
    if (!at) {
        _logger.Info("Analytics Worker - No chunk was handed out; nothing is removed.");
        return;
    }
    // Both calls get the consume count from the hand-out. If the chunk was read at 7 and Append
    // has since dropped it, the count has moved on, false comes back and the new chunk 0 stays.
    const bool removed = removal == Removal::Consume ? _chunker->ConsumeChunkAt(*at) : _chunker->SetAsideChunkAt(*at);
    if (!removed)
        _logger.Info("Analytics Worker - The chunk handed out is gone already; no other chunk is removed for it.");
    if (wasFull && !_chunker->IsFull()) _hasSentDiscardWarning = false;
}

void PersistentAnalyticsEventLogWorker::AnswerRequest(AsyncRes& request) {
    if (_chunker->ChunkCount() == 0 && _storage->Exists(_workFilePath)) {
        // The queue is written first, so that the chunk holds it.
        if (HasQueuedEvents()) return;
        std::lock_guard buffer(_workFileLock);
        CheckBufferOnce();
        if (const std::int64_t length = StoredBufferLength(); length >= 1) {
            _storage->Sync(_workFilePath);
            _chunker->CreateChunk(_workFilePath, length);
        }
    }
    std::uint64_t at = 0;
    std::optional<plat::Bytes> body = ReadFirstChunk(at);
    if (body) {
        // Done before the length and the hash are taken, so that both describe the bytes handed
        // out.
        _eventLogKeeper.RemoveMarkers(*body);
        request.ChunkLength = static_cast<std::int32_t>(body->size());
        request.MD5Hash = plat::sys::base64(plat::sys::md5(*body));
        request.Result = std::move(body);
        _handedOut = at;
    }
    // The slot is free before the answer shows: a caller that sees it may ask again at once.
    ClearRequest();
    // Release order: a reader that loads IsReady with acquire and sees true also sees the fields
    // written above. With no chunk to give, the request is still marked ready, without a body.
    request.IsReady.store(true, std::memory_order_release);
}

void PersistentAnalyticsEventLogWorker::SkipBadFirstChunks() {
    const std::int64_t header = _storage->HeaderSize();
    for (;;) {
        // Read before the length: if Append drops the chunk in between, this count is stale and
        // the removal below leaves the next chunk alone.
        const std::uint64_t at = _chunker->ConsumeCount();
        const std::optional<std::int64_t> length = _chunker->FirstChunkLength();
        if (!length || *length > header) return;
        if (*length == header) {
            _logger.Warning("Analytics Worker - Chunk #0 holds no events; it is consumed.");
            _chunker->ConsumeChunkAt(at);
        } else {
            _chunker->SetAsideChunkAt(at);
        }
    }
}

std::optional<plat::Bytes> PersistentAnalyticsEventLogWorker::ReadFirstChunk(std::uint64_t& consumeCount) {
    for (;;) {
        SkipBadFirstChunks();
        const std::uint64_t at = _chunker->ConsumeCount();
        if (at != _readFailuresAt) _readFailures = 0;
        try {
            std::optional<plat::Bytes> body = _chunker->ReadChunkOrNull(&consumeCount);
            _readFailures = 0;
            return body;
        } catch (...) {
            _readFailuresAt = at;
            // Failures 1 and 2 leave through Work, which keeps the request pending and retries it
            // after a delay. Failure 3 is logged here, because it does not reach Failed, and the
            // loop tries the next chunk within the same pass.
            if (++_readFailures < ReadAttempts) throw;
            _logger.Exception(std::current_exception());
            _readFailures = 0;
            _chunker->SetAsideChunkAt(at);
        }
    }
}

std::unique_ptr<IPersistentEventLogWorker> PersistentAnalyticsEventLogWorkerFactory::Create(
    std::string bufferKey, std::shared_ptr<IChunker> chunker, std::shared_ptr<tubeway2::IStorage> storage,
    common::Log log) const {
    return std::make_unique<PersistentAnalyticsEventLogWorker>(std::move(bufferKey), std::move(chunker),
                                                               std::move(storage), std::move(log));
}

}  // namespace zarn::analytics

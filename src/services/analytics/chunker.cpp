/*
 * Keeps the event log's full buffers as a gapless row of numbered files, oldest at 0. CreateChunk
 * adds at the end, reading looks at chunk 0, and consuming or setting aside removes chunk 0 and
 * moves the rest down. RecoverLostChunks rebuilds the count from the store and closes gaps, so it
 * belongs before the first use of chunks left by an earlier run. The consume count tells callers
 * whether chunk 0 is still the one they read.
 */
#include "services/analytics/chunker.hpp"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/format.hpp"
#include "services/analytics/analytics_chunking_exception.hpp"

namespace zarn::analytics {

namespace {

constexpr std::string_view kBodyStart = "{\"events\":[";
constexpr std::string_view kBodyEnd = "]}";
constexpr std::string_view kIndex = "{0}";

}  // namespace

Chunker::Chunker(std::int64_t storageLimitBytes, std::int32_t chunkSizeThresholdBytes, std::string chunkPathFormat,
                 std::shared_ptr<tubeway2::IStorage> storage, common::Log log)
    : _chunkPathFormat(std::move(chunkPathFormat)),
      _storageLimitBytes(storageLimitBytes),
      _chunkSizeThresholdBytes(chunkSizeThresholdBytes),
      _maxChunkCount(0),
      _storage(std::move(storage)),
      _log(std::move(log)) {
    if (chunkSizeThresholdBytes <= 0) throw AnalyticsChunkingException("Chunk size threshold must be greater than 0.");
    // The division rounds down and one is added: a limit of 1000 bytes with a threshold of 300
    // gives 4, the indices 0 to 3.
    _maxChunkCount = static_cast<std::int32_t>(storageLimitBytes / chunkSizeThresholdBytes + 1);
    // Keys are made thousands of times by recovery: the pattern is split once.
    const std::size_t at = _chunkPathFormat.find(kIndex);
    // The pattern needs its "{0}": without one the whole pattern becomes the prefix, and each
    // index would give the same key.
    _keyBeforeIndex = _chunkPathFormat.substr(0, at);
    if (at != std::string::npos) _keyAfterIndex = _chunkPathFormat.substr(at + kIndex.size());
}

std::string Chunker::ChunkKey(std::int32_t index) const {
    return _keyBeforeIndex + std::to_string(index) + _keyAfterIndex;
}

void Chunker::RecoverLostChunks() {
    std::lock_guard lock(_chunkerLock);
    _chunkCount = 0;
    // One look at the store: a small threshold gives thousands of indices to examine.
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(_maxChunkCount));
    for (std::int32_t i = 0; i < _maxChunkCount; ++i) keys.push_back(ChunkKey(i));
    const std::vector<std::string> existing = _storage->Existing(keys);
    std::size_t next = 0;
    // Both lists are walked in step, which relies on Existing answering in the order asked. With
    // chunks 0, 2 and 5 in the store, 2 moves to 1 and 5 to 2, and the count ends at 3. Going
    // upward keeps each target free, as its index is below the one examined and was either absent
    // or already moved.
    for (std::int32_t i = 0; i < _maxChunkCount && next < existing.size(); ++i) {
        if (keys[static_cast<std::size_t>(i)] != existing[next]) continue;
        ++next;
        if (i != _chunkCount) {
            _log.Warning("Analytics recovering lost chunk left behind from crash.");
            _storage->Move(ChunkKey(i), ChunkKey(_chunkCount));
        }
        ++_chunkCount;
    }
    RecomputeSizes();
}

bool Chunker::GetShouldCreateChunkForLength(std::int64_t bufferLength) const {
    // The threshold must be exceeded, the limit only reached. With a threshold of 100 and a limit
    // of 1000, a buffer of 100 bytes stays and one of 101 is cut; with 950 bytes in chunks, 50 are
    // enough.
    return bufferLength > 0 &&
           (bufferLength > _chunkSizeThresholdBytes || bufferLength + _chunkSizes.load() >= _storageLimitBytes);
}

void Chunker::CreateChunk(std::string_view bufferKey, std::int64_t bufferLength) {
    std::lock_guard lock(_chunkerLock);
    if (bufferLength == 0) {
        _log.Warning("Refusing to create empty chunk.");
        return;
    }
    _log.InfoFormat("Analytics Chunker - Converting Log to Chunk #{0}, Size {1}, Threshold {2}", _chunkCount.load(),
                    bufferLength, _chunkSizeThresholdBytes);
    // The count is also the first free index: with chunks 0 to 2 present, the buffer becomes chunk
    // 3.
    _storage->Move(bufferKey, ChunkKey(_chunkCount));
    ++_chunkCount;
    RecomputeSizes();
}

void Chunker::ConsumeChunk() {
    std::lock_guard lock(_chunkerLock);
    Consume();
}

bool Chunker::ConsumeChunkAt(std::uint64_t consumeCount) {
    std::lock_guard lock(_chunkerLock);
    // A different number means that chunk 0 was removed since the caller read it; deleting now
    // would lose a chunk the caller never saw.
    if (consumeCount != _consumeCount) return false;
    Consume();
    return true;
}

void Chunker::Consume() {
    if (_chunkCount <= 0) {
        _log.Warning("Analytics Chunker - No chunks available to consume.");
        return;
    }
    _storage->Delete(ChunkKey(0));
    // Counted before the renumbering: the old chunk 0 is gone even if a later move throws, so
    // numbers handed out earlier must stop matching.
    ++_consumeCount;
    Renumber();
}

bool Chunker::SetAsideChunkAt(std::uint64_t consumeCount) {
    std::lock_guard lock(_chunkerLock);
    if (consumeCount != _consumeCount || _chunkCount <= 0) return false;
    SetAside(ChunkKey(0), "chunk #0");
    ++_consumeCount;
    Renumber();
    return true;
}

void Chunker::SetAsideFile(std::string_view key) {
    std::lock_guard lock(_chunkerLock);
    SetAside(std::string(key), std::string(key));
}

void Chunker::SetAside(const std::string& key, const std::string& what) {
    std::string size = "unknown";
    try {
        // Looked up before the move, after which the key no longer names the file.
        size = std::to_string(_storage->Stat(key).Length);
    } catch (...) {
        // The size only goes into the message.
    }
    _storage->Move(key, RejectedKey);
    _log.ErrorFormat("Analytics Chunker - Set aside {0} ({1} bytes) as {2}; it is not sent.", what, size, RejectedKey);
}

void Chunker::Renumber() {
    // Needs place 0 to be empty already. Lowest first, so each move fills the place just freed:
    // with 4 chunks 1 goes to 0, 2 to 1 and 3 to 2.
    for (std::int32_t i = 1; i < _chunkCount; ++i) _storage->Move(ChunkKey(i), ChunkKey(i - 1));
    --_chunkCount;
    RecomputeSizes();
}

std::optional<plat::Bytes> Chunker::ReadChunkOrNull(std::uint64_t* consumeCount) {
    std::lock_guard lock(_chunkerLock);
    // Taken under the same lock as the content, so the number belongs to this very chunk; it is
    // written even when nothing is returned.
    if (consumeCount) *consumeCount = _consumeCount;
    if (_chunkCount == 0 || !_storage->Exists(ChunkKey(0))) return std::nullopt;
    const std::unique_ptr<plat::Stream> file = _storage->ReadStream(ChunkKey(0));
    const plat::Bytes content = file->read_to_end();
    file->close();
    if (content.empty()) return std::nullopt;
    // The file holds only the events, which must already be separated by commas: the wrapping adds
    // nothing between them.
    plat::Bytes body;
    body.reserve(kBodyStart.size() + content.size() + kBodyEnd.size());
    body.insert(body.end(), kBodyStart.begin(), kBodyStart.end());
    body.insert(body.end(), content.begin(), content.end());
    body.insert(body.end(), kBodyEnd.begin(), kBodyEnd.end());
    return body;
}

std::optional<std::int64_t> Chunker::FirstChunkLength() {
    std::lock_guard lock(_chunkerLock);
    if (_chunkCount == 0 || !_storage->Exists(ChunkKey(0))) return std::nullopt;
    // The length as stored, without the 13 bytes of wrapping that ReadChunkOrNull adds.
    return _storage->Stat(ChunkKey(0)).Length;
}

void Chunker::RecomputeSizes() {
    std::int64_t sizes = 0;
    for (std::int32_t i = 0; i < _chunkCount; ++i)
        if (_storage->Exists(ChunkKey(i))) sizes += _storage->Stat(ChunkKey(i)).Length;
    // Summed in a local and stored once, so readers without the lock don't see a half-built total.
    _chunkSizes = sizes;
}

}  // namespace zarn::analytics

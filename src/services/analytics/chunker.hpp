#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "core/utils/ranked_mutex.hpp"
#include "meta/storage/i_storage.hpp"
#include "services/analytics/i_chunker.hpp"

namespace zarn::analytics {

// The chunk files of the event log over its file store: chunk i is the key of the pattern with i
// in place of "{0}". A chunk set aside (one the log cannot read, or one the collector keeps
// refusing) becomes the one file "Zarn_Analytics_Rejected.log" beside them, a newer one over an
// older, and is never sent. Every operation runs under the chunk lock; count and sizes can be
// read without it. Store failures pass to the caller; a failed move leaves the count as it was.
class Chunker : public IChunker {
public:
    static constexpr std::string_view RejectedKey = "Zarn_Analytics_Rejected.log";

    // AnalyticsChunkingException "Chunk size threshold must be greater than 0." for a threshold
    // of 0 or less.
    Chunker(std::int64_t storageLimitBytes, std::int32_t chunkSizeThresholdBytes, std::string chunkPathFormat,
            std::shared_ptr<tubeway2::IStorage> storage, common::Log log);

    std::int64_t ChunkSizes() const override { return _chunkSizes.load(); }
    std::int32_t ChunkCount() const override { return _chunkCount.load(); }
    std::int32_t ChunkSizeThresholdBytes() const override { return _chunkSizeThresholdBytes; }
    std::int64_t StorageLimitBytes() const override { return _storageLimitBytes; }
    bool IsFull() const override { return _chunkSizes.load() >= _storageLimitBytes; }
    // Indices examined by recovery: a chunk at or above it is never found.
    std::int32_t MaxChunkCount() const { return _maxChunkCount; }

    void RecoverLostChunks() override;
    bool GetShouldCreateChunkForLength(std::int64_t bufferLength) const override;
    void CreateChunk(std::string_view bufferKey, std::int64_t bufferLength) override;
    void ConsumeChunk() override;
    using IChunker::ReadChunkOrNull;
    std::optional<plat::Bytes> ReadChunkOrNull(std::uint64_t* consumeCount) override;

    std::uint64_t ConsumeCount() const override { return _consumeCount.load(); }
    bool ConsumeChunkAt(std::uint64_t consumeCount) override;
    bool SetAsideChunkAt(std::uint64_t consumeCount) override;
    void SetAsideFile(std::string_view key) override;
    std::optional<std::int64_t> FirstChunkLength() override;

    std::string ChunkKey(std::int32_t index) const;

private:
    // The unlocked steps.
    void Consume();
    void SetAside(const std::string& key, const std::string& what);
    // Chunks 1 and on one place down, the count one less.
    void Renumber();
    void RecomputeSizes();

    std::string _chunkPathFormat;
    std::string _keyBeforeIndex;
    std::string _keyAfterIndex;
    std::int64_t _storageLimitBytes;
    std::int32_t _chunkSizeThresholdBytes;
    std::int32_t _maxChunkCount;
    common::RankedMutex _chunkerLock{common::LockRanks::AnalyticsChunks, "analytics chunks"};
    std::shared_ptr<tubeway2::IStorage> _storage;
    common::Log _log;
    std::atomic<std::int64_t> _chunkSizes{0};
    std::atomic<std::int32_t> _chunkCount{0};
    std::atomic<std::uint64_t> _consumeCount{0};
};

}  // namespace zarn::analytics

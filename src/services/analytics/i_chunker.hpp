#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/bytes.hpp"

namespace zarn::analytics {

// The numbered chunk files of the event log: chunk 0 is the oldest, the next one sent.
class IChunker {
public:
    virtual ~IChunker() = default;

    // The stored lengths of the chunks, summed.
    virtual std::int64_t ChunkSizes() const = 0;
    virtual std::int32_t ChunkCount() const = 0;
    virtual std::int32_t ChunkSizeThresholdBytes() const = 0;
    virtual std::int64_t StorageLimitBytes() const = 0;
    virtual bool IsFull() const = 0;

    // Count and sizes from the disk, gaps between chunk files closed.
    virtual void RecoverLostChunks() = 0;
    virtual bool GetShouldCreateChunkForLength(std::int64_t bufferLength) const = 0;
    // The buffer file becomes the newest chunk.
    virtual void CreateChunk(std::string_view bufferKey, std::int64_t bufferLength) = 0;
    // Deletes chunk 0 and renumbers the rest.
    virtual void ConsumeChunk() = 0;
    // Chunk 0 wrapped as an upload body ({"events":[ chunk ]}), or nothing.
    std::optional<plat::Bytes> ReadChunkOrNull() { return ReadChunkOrNull(nullptr); }
    // The same, with the consume count it was read at.
    virtual std::optional<plat::Bytes> ReadChunkOrNull(std::uint64_t* consumeCount) = 0;

    // How many chunks were consumed or set aside so far: the chunk that was first at one count
    // is gone at any other.
    virtual std::uint64_t ConsumeCount() const = 0;
    // ConsumeChunk, only while the consume count is still `consumeCount`; false when not.
    virtual bool ConsumeChunkAt(std::uint64_t consumeCount) = 0;
    // Chunk 0 to the set-aside file (renumbering as ConsumeChunk does), only while the consume
    // count is still `consumeCount`; false when not.
    virtual bool SetAsideChunkAt(std::uint64_t consumeCount) = 0;
    // Another file of the store (the buffer) to the set-aside file.
    virtual void SetAsideFile(std::string_view key) = 0;
    // Chunk 0's stored length, header included; nothing without a chunk 0.
    virtual std::optional<std::int64_t> FirstChunkLength() = 0;
};

}  // namespace zarn::analytics

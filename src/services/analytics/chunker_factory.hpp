#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"
#include "services/analytics/i_chunker.hpp"

namespace zarn::analytics {

class IChunkerFactory {
public:
    virtual ~IChunkerFactory() = default;
    virtual std::unique_ptr<IChunker> Create(std::shared_ptr<tubeway2::IStorage> storage, common::Log log) const = 0;
};

// Makes Chunkers of one limit, threshold and storage path: chunk keys are the path joined by "/"
// with "Zarn_Analytics_Chunk_{0}.log".
class ChunkerFactory : public IChunkerFactory {
public:
    // ArgumentException "Chunk size threshold must be >0" for a threshold of 0 or less (checked
    // first), "Storage limit must be >0" for a limit of 0 or less, and one for a threshold whose
    // bytes do not fit 32 bits.
    ChunkerFactory(std::int64_t storageLimitKB, std::int32_t chunkSizeThresholdKB, std::string storagePath);

    std::unique_ptr<IChunker> Create(std::shared_ptr<tubeway2::IStorage> storage, common::Log log) const override;

    std::int64_t StorageLimitBytes() const { return _storageLimitBytes; }
    std::int32_t ChunkSizeThresholdBytes() const { return _chunkSizeThresholdBytes; }
    const std::string& ChunkPathFormat() const { return _chunkPathFormat; }

private:
    std::string _chunkPathFormat;
    std::int64_t _storageLimitBytes = 0;
    std::int32_t _chunkSizeThresholdBytes = 0;
};

}  // namespace zarn::analytics

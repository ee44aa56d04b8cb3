/*
 * Converts a limit and a threshold from KB to bytes once, then makes chunkers from them on
 * request. The constructor checks the ranges before it multiplies, so neither product overflows.
 */
#include "services/analytics/chunker_factory.hpp"

#include <limits>
#include <string>
#include <utility>

#include "platform/base/errors.hpp"
#include "services/analytics/chunker.hpp"

namespace zarn::analytics {

namespace {

// 64 bits wide, so that a 32-bit KB value is multiplied in 64 bits.
constexpr std::int64_t kKiB = 1024;

// The threshold's bytes must fit the chunk store's 32-bit threshold.
constexpr std::int32_t kLargestThresholdKB = std::numeric_limits<std::int32_t>::max() / kKiB;
constexpr std::int64_t kLargestLimitKB = std::numeric_limits<std::int64_t>::max() / kKiB;

}  // namespace

// The path must not contain "{0}" itself, since Chunker splits the pattern at the first one.
ChunkerFactory::ChunkerFactory(std::int64_t storageLimitKB, std::int32_t chunkSizeThresholdKB, std::string storagePath)
    : _chunkPathFormat(storagePath + "/Zarn_Analytics_Chunk_{0}.log") {
    if (chunkSizeThresholdKB <= 0) throw plat::ArgumentException("Chunk size threshold must be >0");
    if (storageLimitKB <= 0) throw plat::ArgumentException("Storage limit must be >0");
    // The bound is 2147483647 / 1024 = 2097151 KB; one KB more would be 2147483648 bytes, just
    // past the 32-bit maximum.
    if (chunkSizeThresholdKB > kLargestThresholdKB)
        throw plat::ArgumentException("Chunk size threshold must be at most " + std::to_string(kLargestThresholdKB) +
                                      " KB (given: " + std::to_string(chunkSizeThresholdKB) + ")");
    if (storageLimitKB > kLargestLimitKB) throw plat::ArgumentException("Storage limit is too large");
    _storageLimitBytes = storageLimitKB * kKiB;
    _chunkSizeThresholdBytes = static_cast<std::int32_t>(chunkSizeThresholdKB * kKiB);
}

std::unique_ptr<IChunker> ChunkerFactory::Create(std::shared_ptr<tubeway2::IStorage> storage, common::Log log) const {
    return std::make_unique<Chunker>(_storageLimitBytes, _chunkSizeThresholdBytes, _chunkPathFormat, std::move(storage),
                                     std::move(log));
}

}  // namespace zarn::analytics

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zarn::ads::Volatile {

inline constexpr std::size_t CacheLineSize = 64;

// A 64-bit counter alone on its cache line, so that two threads writing neighbouring counters
// do not share a line. The fenced reads and writes are the matching orders of one atomic
// operation (a full fence and a sequentially consistent access, acquire, release): ThreadSanitizer
// sees orders on operations but not stand-alone fences.
class alignas(CacheLineSize) PaddedLong {
public:
    constexpr PaddedLong() noexcept = default;
    constexpr explicit PaddedLong(std::int64_t value) noexcept : _value(value) {}
    PaddedLong(const PaddedLong&) = delete;
    PaddedLong& operator=(const PaddedLong&) = delete;

    std::int64_t ReadUnfenced() const noexcept { return _value.load(std::memory_order_relaxed); }
    std::int64_t ReadAcquireFence() const noexcept { return _value.load(std::memory_order_acquire); }
    std::int64_t ReadFullFence() const noexcept { return _value.load(std::memory_order_seq_cst); }
    std::int64_t ReadCompilerOnlyFence() const noexcept {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        return _value.load(std::memory_order_relaxed);
    }

    void WriteReleaseFence(std::int64_t value) noexcept { _value.store(value, std::memory_order_release); }
    void WriteFullFence(std::int64_t value) noexcept { _value.store(value, std::memory_order_seq_cst); }
    void WriteCompilerOnlyFence(std::int64_t value) noexcept {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        _value.store(value, std::memory_order_relaxed);
    }
    void WriteUnfenced(std::int64_t value) noexcept { _value.store(value, std::memory_order_relaxed); }

    // True when the value was comparand and is now newValue.
    bool AtomicCompareExchange(std::int64_t newValue, std::int64_t comparand) noexcept {
        return _value.compare_exchange_strong(comparand, newValue, std::memory_order_seq_cst);
    }
    // The previous value.
    std::int64_t AtomicExchange(std::int64_t newValue) noexcept { return _value.exchange(newValue); }
    std::int64_t AtomicAddAndGet(std::int64_t delta) noexcept { return _value.fetch_add(delta) + delta; }
    std::int64_t AtomicIncrementAndGet() noexcept { return AtomicAddAndGet(1); }
    std::int64_t AtomicDecrementAndGet() noexcept { return AtomicAddAndGet(-1); }

    std::string ToString() const { return std::to_string(ReadFullFence()); }

private:
    std::atomic<std::int64_t> _value{0};
    // alignas rounds the size up to the line; the static assertion below holds it there.
};

static_assert(sizeof(PaddedLong) == CacheLineSize && alignof(PaddedLong) == CacheLineSize,
              "a padded counter fills exactly one cache line");

}  // namespace zarn::ads::Volatile

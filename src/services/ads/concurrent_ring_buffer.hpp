#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>

#include "platform/base/errors.hpp"
#include "services/ads/volatile.hpp"

namespace zarn::ads {

namespace detail {

// Busy-waits a few rounds with the processor's pause hint, then gives the core away.
class SpinWait {
public:
    void SpinOnce() noexcept {
        if (_count < 10) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#elif defined(__aarch64__)
            asm volatile("yield");
#endif
            ++_count;
        } else {
            std::this_thread::yield();
        }
    }

private:
    int _count = 0;
};

}  // namespace detail

// A bounded queue for exactly one producer thread and one consumer thread, without locks:
// power-of-two slots indexed by masking, the two cursors on cache lines of their own, and spin
// waits when it is full or empty. The producer stores the item before it publishes the cursor
// with release order, so a consumer that sees the cursor sees the item.
//
// Sequence numbers start at 1; the slot of sequence n is n AND the mask. A dequeued item is
// moved out of its slot, so whatever it owns goes with it.
template <class T>
class ConcurrentRingBuffer {
public:
    // At least 2 slots; ArgumentOutOfRangeException for a capacity below 1.
    explicit ConcurrentRingBuffer(std::int64_t capacity) {
        if (capacity < 1) throw plat::ArgumentOutOfRangeException("capacity", "A ring buffer holds at least one item.");
        const std::int64_t slots = NextPowerOfTwo(capacity);
        _entries = std::make_unique<T[]>(static_cast<std::size_t>(slots));
        _capacity = slots;
        _modMask = slots - 1;
    }
    ConcurrentRingBuffer(const ConcurrentRingBuffer&) = delete;
    ConcurrentRingBuffer& operator=(const ConcurrentRingBuffer&) = delete;

    // The number of slots.
    std::int64_t Capacity() const noexcept { return _capacity; }
    std::int64_t Count() const noexcept { return _producerCursor.ReadFullFence() - _consumerCursor.ReadFullFence(); }

    T& operator[](std::int64_t sequence) noexcept { return _entries[static_cast<std::size_t>(sequence & _modMask)]; }
    const T& operator[](std::int64_t sequence) const noexcept {
        return _entries[static_cast<std::size_t>(sequence & _modMask)];
    }

    // Producer thread only. Spins while the buffer is full.
    void Enqueue(T item) {
        const std::int64_t next = _producerCursor.ReadUnfenced() + 1;
        detail::SpinWait spin;
        while (_consumerCursor.ReadFullFence() < next - _capacity) spin.SpinOnce();
        (*this)[next] = std::move(item);
        _producerCursor.WriteReleaseFence(next);
    }

    // Consumer thread only. Spins while the buffer is empty.
    T Dequeue() {
        const std::int64_t next = _consumerCursor.ReadUnfenced() + 1;
        detail::SpinWait spin;
        while (_producerCursor.ReadFullFence() < next) spin.SpinOnce();
        T item = std::move((*this)[next]);
        _consumerCursor.WriteFullFence(next);
        return item;
    }

    // Consumer thread only. False (item untouched) when the buffer is empty.
    bool TryDequeue(T& item) {
        if (_producerCursor.ReadFullFence() < _consumerCursor.ReadUnfenced() + 1) return false;
        item = Dequeue();
        return true;
    }

    // The smallest power of two that is at least x, and at least 2.
    static constexpr std::int64_t NextPowerOfTwo(std::int64_t x) noexcept {
        std::int64_t result = 2;
        while (result < x) result <<= 1;
        return result;
    }

private:
    std::unique_ptr<T[]> _entries;
    std::int64_t _capacity = 0;
    std::int64_t _modMask = 0;
    // Each fills a cache line of its own (see PaddedLong), so neither shares one with the other
    // or with the fields above.
    Volatile::PaddedLong _consumerCursor;
    Volatile::PaddedLong _producerCursor;
};

}  // namespace zarn::ads

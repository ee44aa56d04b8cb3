#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace zarn::common {

// A mutex with a place in the lock order. A thread takes ranked locks in rising rank only, and a
// lock of rank kAlone only while it holds none but outer locks (negative ranks), and none while
// it holds that one, so two threads can never wait on each other. Debug builds check every
// lock(); a breach calls the breach handler (by default: the message on stderr, then abort).
// Release builds keep the mutex alone.
class RankedMutex {
public:
    static constexpr int kAlone = 0;

    RankedMutex(int rank, const char* name) : _rank(rank), _name(name) {}
    RankedMutex(const RankedMutex&) = delete;
    RankedMutex& operator=(const RankedMutex&) = delete;

    void lock();
    void unlock();

    int Rank() const { return _rank; }
    const char* Name() const { return _name; }

    // Replaces the breach handler (tests: one that throws); null restores the default.
    static void SetBreachHandler(std::function<void(const std::string& message)> handler);
    static bool Checked();

private:
    friend class RankedRecursiveMutex;
    RankedMutex(int rank, const char* name, bool) : _rank(rank), _name(name) {}

    std::mutex _mutex;
    int _rank;
    const char* _name;
};

// The same order for a lock its holder may take again: taking it again is allowed only while it
// is the last ranked lock this thread took (so never back from an inner lock).
class RankedRecursiveMutex {
public:
    RankedRecursiveMutex(int rank, const char* name) : _rank(rank, name, true) {}
    RankedRecursiveMutex(const RankedRecursiveMutex&) = delete;
    RankedRecursiveMutex& operator=(const RankedRecursiveMutex&) = delete;

    void lock();
    void unlock();

    int Rank() const { return _rank.Rank(); }
    const char* Name() const { return _rank.Name(); }

private:
    std::recursive_mutex _mutex;
    // Its place in the order (its own mutex is unused).
    RankedMutex _rank;
};

// The ranked locks of the game, in their order: the analytics manager outside all; the analytics
// queue alone; the analytics buffer, then its chunks, then the storage's folder lock.
namespace LockRanks {
inline constexpr int AnalyticsManager = -10;
inline constexpr int AnalyticsQueue = RankedMutex::kAlone;
inline constexpr int AnalyticsBuffer = 10;
inline constexpr int AnalyticsChunks = 20;
inline constexpr int StorageFolder = 30;
}  // namespace LockRanks

}  // namespace zarn::common

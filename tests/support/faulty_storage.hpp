/*
 * Forwards every IStorage call to an inner storage, with two independent faults in front of it.
 * One is a switch that refuses all changes until recovery and counts the refusals; the other is a
 * countdown that fails the next reads of a single key. Synchronous calls throw the error, while
 * asynchronous ones return a task that already holds it, so both forms meet the same fault in
 * their own way. Queries such as Exists and Stat pass through in either state.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/storage/i_storage.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::testing {

// An IStorage over another one whose changes (writes, appends, syncs, moves, deletes) fail on
// command with IOException (message: `failure`) before they reach the inner storage, until told
// to recover; reads of one key can be made to fail too ("the disk cannot read"). Safe to command
// from another thread.
class FaultyStorage final : public tubeway2::IStorage {
public:
    // Starts with no fault set. `inner` must not be null, since forwarded calls dereference it
    // unchecked.
    explicit FaultyStorage(std::shared_ptr<tubeway2::IStorage> inner, std::string failure = "the disk is full")
        : _inner(std::move(inner)), _failure(std::move(failure)) {}

    // Takes effect at the next change; one already handed to the inner storage goes on
    // undisturbed.
    void Fail() { _failing = true; }
    // The next `times` reads of the key fail.
    void FailReadsOf(std::string key, int times) {
        // Key and count change under one lock, so a concurrent read never pairs the new key with
        // the old count. A second call replaces the first: only one key is unreadable at a time.
        std::lock_guard lock(_mutex);
        _unreadable = std::move(key);
        _unreadableTimes = times;
    }
    // Lifts both faults but keeps the Refused() count, so a test can still read it afterwards.
    void Recover() {
        _failing = false;
        std::lock_guard lock(_mutex);
        _unreadable.reset();
    }
    // Changes refused so far.
    int Refused() const { return _refused; }

    void Open() override { _inner->Open(); }
    std::int64_t HeaderSize() const override { return _inner->HeaderSize(); }
    bool Exists(std::string_view key) const override { return _inner->Exists(key); }
    std::vector<std::string> Existing(const std::vector<std::string>& keys) const override {
        return _inner->Existing(keys);
    }
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadStream(std::string_view key,
                                                                plat::async::CancellationToken token) override {
        // The countdown drops when the read is called, not when its task is awaited.
        if (Unreadable(key))
            return plat::async::from_exception<std::unique_ptr<plat::Stream>>(
                std::make_exception_ptr(plat::IOException("the disk cannot read")));
        return _inner->ReadStream(key, std::move(token));
    }
    std::unique_ptr<plat::Stream> ReadStream(std::string_view key) override {
        // Shares the countdown with the asynchronous overload: after FailReadsOf("a", 2), one read
        // of "a" through each fails and the third succeeds.
        if (Unreadable(key)) throw plat::IOException("the disk cannot read");
        return _inner->ReadStream(key);
    }
    plat::async::Task<> Write(std::string_view key, plat::Stream& data, plat::async::CancellationToken token) override {
        // Decided before the inner call, so a refused write leaves `data` unread.
        if (Refuse()) return Refusal();
        return _inner->Write(key, data, std::move(token));
    }
    void Write(std::string_view key, plat::Stream& data) override {
        ThrowIfFailing();
        _inner->Write(key, data);
    }
    plat::async::Task<> WriteTransactional(std::string_view key, plat::Stream& data,
                                           plat::async::CancellationToken token) override {
        if (Refuse()) return Refusal();
        return _inner->WriteTransactional(key, data, std::move(token));
    }
    void WriteTransactional(std::string_view key, plat::Stream& data) override {
        ThrowIfFailing();
        _inner->WriteTransactional(key, data);
    }
    plat::async::Task<> Delete(std::string_view key, plat::async::CancellationToken token) override {
        if (Refuse()) return Refusal();
        return _inner->Delete(key, std::move(token));
    }
    void Delete(std::string_view key) override {
        ThrowIfFailing();
        _inner->Delete(key);
    }
    plat::async::Task<> Prune(const std::vector<std::string>& keysToKeep,
                              plat::async::CancellationToken token) override {
        // Counts as one refusal, however many keys the prune would have removed.
        if (Refuse()) return Refusal();
        return _inner->Prune(keysToKeep, std::move(token));
    }
    plat::async::Task<> Clear(plat::async::CancellationToken token) override {
        if (Refuse()) return Refusal();
        return _inner->Clear(std::move(token));
    }
    void Append(std::string_view key, plat::ByteSpan data) override {
        ThrowIfFailing();
        _inner->Append(key, data);
    }
    void Sync(std::string_view key) override {
        ThrowIfFailing();
        _inner->Sync(key);
    }
    void Move(std::string_view sourceKey, std::string_view destinationKey) override {
        ThrowIfFailing();
        _inner->Move(sourceKey, destinationKey);
    }
    tubeway2::Info Stat(std::string_view key) const override { return _inner->Stat(key); }

private:
    // Uses up one failure per matching read; other keys leave the count alone. At zero the key
    // stays set but reads pass, and a count of zero or less from the start fails none.
    bool Unreadable(std::string_view key) {
        std::lock_guard lock(_mutex);
        if (!_unreadable || *_unreadable != key || _unreadableTimes <= 0) return false;
        --_unreadableTimes;
        return true;
    }
    // Both asks and counts, so each operation must call it exactly once or Refused() would be too
    // high.
    bool Refuse() {
        if (!_failing) return false;
        ++_refused;
        return true;
    }
    void ThrowIfFailing() {
        if (Refuse()) throw plat::IOException(_failure);
    }
    // Only builds the failed task; the counting was done by the Refuse() call before it.
    plat::async::Task<> Refusal() const {
        return plat::async::from_exception<void>(std::make_exception_ptr(plat::IOException(_failure)));
    }

    std::shared_ptr<tubeway2::IStorage> _inner;
    std::string _failure;
    // Atomic because the test's thread sets it while storage calls read it without taking
    // `_mutex`.
    std::atomic<bool> _failing{false};
    std::atomic<int> _refused{0};
    // Guards `_unreadable` and `_unreadableTimes`, which must be checked and changed together. It
    // is released before the inner storage is called.
    std::mutex _mutex;
    std::optional<std::string> _unreadable;
    int _unreadableTimes = 0;
};

}  // namespace zarn::testing

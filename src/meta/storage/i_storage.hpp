#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/storage/info.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"

namespace zarn::tubeway2 {

// A key-value store of byte streams: everything the game keeps on the device goes through it.
//
// Streams passed in stay the caller's: they are read from their current position to their end
// and left open; for the asynchronous forms they must stay alive until the task has ended.
// Streams handed out are the caller's to close. A missing key fails with
// plat::FileNotFoundException; a key that could name something outside the storage fails with
// plat::ArgumentException.
class IStorage {
public:
    virtual ~IStorage() = default;

    // Takes the store's folder for this process before anything else touches it (see
    // FileStorage::Open): another process's folder fails with IOException and changes nothing.
    virtual void Open() = 0;
    // The bytes every stored file holds before its data (0 for plain files); Stat counts them.
    virtual std::int64_t HeaderSize() const = 0;

    virtual bool Exists(std::string_view key) const = 0;
    // The keys of the list that exist, in the list's order: one look at the store for many keys.
    virtual std::vector<std::string> Existing(const std::vector<std::string>& keys) const = 0;

    virtual plat::async::Task<std::unique_ptr<plat::Stream>> ReadStream(std::string_view key,
                                                                        plat::async::CancellationToken token) = 0;
    virtual std::unique_ptr<plat::Stream> ReadStream(std::string_view key) = 0;

    // Overwrites in place: a failure can leave a partly written value.
    virtual plat::async::Task<> Write(std::string_view key, plat::Stream& data,
                                      plat::async::CancellationToken token) = 0;
    virtual void Write(std::string_view key, plat::Stream& data) = 0;

    // The old value stays whole until the new one is whole and on disk; a crash leaves one of them.
    virtual plat::async::Task<> WriteTransactional(std::string_view key, plat::Stream& data,
                                                   plat::async::CancellationToken token) = 0;
    virtual void WriteTransactional(std::string_view key, plat::Stream& data) = 0;

    // A missing key is no failure.
    virtual plat::async::Task<> Delete(std::string_view key, plat::async::CancellationToken token) = 0;
    virtual void Delete(std::string_view key) = 0;

    // Deletes every stored value whose key is not listed (all of them for an empty list).
    virtual plat::async::Task<> Prune(const std::vector<std::string>& keysToKeep,
                                      plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> Clear(plat::async::CancellationToken token) = 0;

    // Adds the data to the end of the key's value in one write, creating it when missing. A
    // failure leaves the value as it was before: never a part of the data.
    virtual void Append(std::string_view key, plat::ByteSpan data) = 0;
    // Waits until the key's value has reached the device.
    virtual void Sync(std::string_view key) = 0;

    // A rename inside the store: a crash leaves the value under one of the keys, whole.
    virtual void Move(std::string_view sourceKey, std::string_view destinationKey) = 0;
    virtual Info Stat(std::string_view key) const = 0;
};

}  // namespace zarn::tubeway2

/*
 * Opens, verifies and writes entries of a storage, turning a missing or unreadable entry into the
 * citadel exceptions. OpenVerified builds on Open: it reads the whole entry into memory, hashes it
 * and serves the caller from that copy.
 */
#include "backend/citadel/stored_reads.hpp"

#include <optional>
#include <utility>

#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::citadel::StoredReads {

using plat::async::CancellationToken;
using plat::async::Task;

Task<std::unique_ptr<plat::Stream>> Open(std::shared_ptr<tubeway2::IStorage> storage, std::string key,
                                         std::string missing, CancellationToken token) {
    std::exception_ptr notFound;
    // Only plat::FileNotFoundException is translated; other failures of the storage pass through
    // unchanged.
    try {
        Task<std::unique_ptr<plat::Stream>> opening = storage->ReadStream(key, std::move(token));
        co_return co_await std::move(opening);
    } catch (const plat::FileNotFoundException&) {
        notFound = std::current_exception();
    }
    throw NotfoundException(std::move(missing), notFound);
}

Task<std::unique_ptr<plat::Stream>> OpenVerified(std::shared_ptr<tubeway2::IStorage> storage, std::string key,
                                                 std::string missing, std::string expected, std::string what,
                                                 CancellationToken token) {
    std::optional<plat::Bytes> bytes;
    std::exception_ptr unreadable;
    try {
        Task<std::unique_ptr<plat::Stream>> opening =
            Open(std::move(storage), std::move(key), std::move(missing), std::move(token));
        // The stored stream lives only in this block, so it is released before the hash is
        // computed.
        const std::unique_ptr<plat::Stream> stream = co_await std::move(opening);
        bytes = stream->read_to_end();
    } catch (const plat::IOException&) {
        unreadable = std::current_exception();
    }
    if (unreadable) throw ValidationException(what + " could not be read: " + plat::message_of(unreadable));
    // bytes is set here, since every failure to fill it has thrown by now. The digits are lower
    // case, so expected must be too.
    const std::string hash = plat::sys::hex_lower(plat::sys::sha1(*bytes));
    if (hash != expected)
        throw ValidationException(what + " had invalid hash, expected: " + expected + " got: " + hash);
    // The caller reads the very bytes that were hashed, even if the stored entry changes
    // meanwhile.
    co_return std::make_unique<plat::MemoryStream>(std::move(*bytes), false);
}

Task<> Write(std::shared_ptr<tubeway2::IStorage> storage, std::string key, plat::Stream& stream,
             CancellationToken token) {
    // The key and the storage stay in the coroutine's frame until the write is done.
    Task<> write = storage->WriteTransactional(key, stream, std::move(token));
    co_await std::move(write);
}

}  // namespace zarn::citadel::StoredReads

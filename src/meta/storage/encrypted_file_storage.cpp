/*
 * Turns data into its encrypted form on the way to an inner file storage and back on the way out.
 * A write encrypts the whole input into memory first and then hands the result to the inner
 * storage, so the folder lock is not held while the input is read. A read opens the inner file,
 * checks its size and wraps it in a decrypting stream. An append lets the inner storage open the
 * file and supplies the bytes to add, worked out from the header found there.
 */
#include "meta/storage/encrypted_file_storage.hpp"

#include <string>
#include <utility>

#include "meta/storage/encrypted_ctr_stream.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

using plat::async::CancellationToken;
using plat::async::Task;

std::unique_ptr<plat::Stream> Encrypt(plat::Stream& input, const CancellationToken& token) {
    return std::make_unique<plat::MemoryStream>(EncryptedCTRStream::Encrypt(input, token));
}

// Takes the storage by value: the caller's storage may be gone before the write ends.
Task<> EncryptThenWrite(FileStorage storage, std::string key, plat::Stream& data, CancellationToken token,
                        bool transactional) {
    std::unique_ptr<plat::Stream> encrypted = co_await EncryptedFileStorage::EncryptStreamDataAsync(data, token);
    Task<> write =
        transactional ? storage.WriteTransactional(key, *encrypted, token) : storage.Write(key, *encrypted, token);
    // Awaited here because the inner job holds the encrypted stream by reference: it lives in this
    // coroutine's frame and must outlast the write.
    co_await std::move(write);
}

}  // namespace

EncryptedFileStorage::EncryptedFileStorage(std::string directory, common::Log logger,
                                           std::shared_ptr<IFileSystem> files)
    : _storage(std::move(directory), std::move(logger), std::move(files)) {}

void EncryptedFileStorage::Open() { _storage.Open(); }

std::int64_t EncryptedFileStorage::HeaderSize() const {
    return static_cast<std::int64_t>(EncryptedCTRStream::kHeaderSize);
}

bool EncryptedFileStorage::Exists(std::string_view key) const { return _storage.Exists(key); }

std::vector<std::string> EncryptedFileStorage::Existing(const std::vector<std::string>& keys) const {
    return _storage.Existing(keys);
}

Task<std::unique_ptr<plat::Stream>> EncryptedFileStorage::ReadStream(std::string_view key, CancellationToken token) {
    // The job may borrow the key by reference because it runs before this call returns.
    return plat::async::run_now([&] { return ReadStream(key); }, token);
}

std::unique_ptr<plat::Stream> EncryptedFileStorage::ReadStream(std::string_view key) {
    std::unique_ptr<plat::Stream> file = _storage.ReadStream(key);
    // Anything shorter cannot have been written by this storage: report it rather than read it
    // as empty data.
    if (const std::int64_t size = file->length(); size < static_cast<std::int64_t>(EncryptedCTRStream::kHeaderSize))
        throw plat::IOException("The encrypted file '" + FileStorage::FilepathFromKey(_storage.Directory(), key) +
                                "' is shorter than its 32-byte header (" + std::to_string(size) + " bytes).");
    // Exactly 32 bytes is valid and reads as empty data. Asking for the length did not move the
    // position, so the header is read from the file's start.
    return EncryptedCTRStream::ReadStream(std::move(file));
}

Task<> EncryptedFileStorage::Write(std::string_view key, plat::Stream& data, CancellationToken token) {
    // The key is copied into a string since the view may be gone by the time the coroutine
    // resumes.
    return EncryptThenWrite(_storage, std::string(key), data, std::move(token), false);
}

void EncryptedFileStorage::Write(std::string_view key, plat::Stream& data) {
    const std::unique_ptr<plat::Stream> encrypted = EncryptStreamData(data);
    _storage.Write(key, *encrypted);
}

Task<> EncryptedFileStorage::WriteTransactional(std::string_view key, plat::Stream& data, CancellationToken token) {
    return EncryptThenWrite(_storage, std::string(key), data, std::move(token), true);
}

void EncryptedFileStorage::WriteTransactional(std::string_view key, plat::Stream& data) {
    const std::unique_ptr<plat::Stream> encrypted = EncryptStreamData(data);
    _storage.WriteTransactional(key, *encrypted);
}

Task<> EncryptedFileStorage::Delete(std::string_view key, CancellationToken token) {
    return _storage.Delete(key, std::move(token));
}

void EncryptedFileStorage::Delete(std::string_view key) { _storage.Delete(key); }

Task<> EncryptedFileStorage::Prune(const std::vector<std::string>& keysToKeep, CancellationToken token) {
    return _storage.Prune(keysToKeep, std::move(token));
}

Task<> EncryptedFileStorage::Clear(CancellationToken token) { return _storage.Clear(std::move(token)); }

void EncryptedFileStorage::Move(std::string_view sourceKey, std::string_view destinationKey) {
    _storage.Move(sourceKey, destinationKey);
}

void EncryptedFileStorage::Append(std::string_view key, plat::ByteSpan data) {
    // The plan runs inside the call, under the folder lock, so the length and header it sees still
    // hold when its bytes are written.
    _storage.AppendPlanned(key, [data](plat::Stream& file) {
        const std::int64_t length = file.length();
        const auto header = static_cast<std::int64_t>(EncryptedCTRStream::kHeaderSize);
        // A length of 0 gives a plain append of header and body to the empty file; a length of 10
        // sets Replace, so the new form takes the file's place.
        if (length < header) {
            plat::MemoryStream plain(plat::Bytes(data.begin(), data.end()), false);
            return FileStorage::AppendPlan{EncryptedCTRStream::Encrypt(plain), length > 0};
        }
        plat::Bytes stored(EncryptedCTRStream::kHeaderSize);
        // One read may return fewer bytes than asked for, hence the loop; zero means the file has
        // ended.
        for (std::size_t got = 0; got < stored.size();) {
            const std::size_t n = file.read(std::span(stored).subspan(got));
            if (n == 0) throw plat::IOException("The encrypted file ended inside its header.");
            got += n;
        }
        // For a stored file of 132 bytes the body is 100 long, so the new data takes the keystream
        // from byte 100 on. Counting the header in would shift the keystream and garble the
        // appended part when read.
        return FileStorage::AppendPlan{
            EncryptedCTRStream::ContinueBody(stored, static_cast<std::uint64_t>(length - header), data)};
    });
}

void EncryptedFileStorage::Sync(std::string_view key) { _storage.Sync(key); }

Info EncryptedFileStorage::Stat(std::string_view key) const { return _storage.Stat(key); }

std::unique_ptr<plat::Stream> EncryptedFileStorage::EncryptStreamData(plat::Stream& input) {
    return Encrypt(input, {});
}

Task<std::unique_ptr<plat::Stream>> EncryptedFileStorage::EncryptStreamDataAsync(plat::Stream& input,
                                                                                 CancellationToken token) {
    try {
        return plat::async::run([&input, token] { return Encrypt(input, token); }, token);
    } catch (...) {
        // A failure to start the job is returned as a failed task, so callers meet it where they
        // await.
        return plat::async::from_exception<std::unique_ptr<plat::Stream>>(std::current_exception());
    }
}

}  // namespace zarn::tubeway2

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.hpp"
#include "meta/storage/file_storage.hpp"

namespace zarn::tubeway2 {

// A FileStorage whose files are not plain text: each write stores the data under a new random
// counter and key (EncryptedCTRStream's format), so the same data never gives the same file.
// Everything but reading, writing and appending goes to the inner storage unchanged: Stat
// reports the stored size (32 bytes more than the data), Move renames the encrypted file as it is.
class EncryptedFileStorage : public IStorage {
public:
    // `files`: as FileStorage's.
    explicit EncryptedFileStorage(std::string directory, common::Log logger = common::Log::Null(),
                                  std::shared_ptr<IFileSystem> files = nullptr);

    void Open() override;
    std::int64_t HeaderSize() const override;

    bool Exists(std::string_view key) const override;
    std::vector<std::string> Existing(const std::vector<std::string>& keys) const override;

    plat::async::Task<std::unique_ptr<plat::Stream>> ReadStream(std::string_view key,
                                                                plat::async::CancellationToken token) override;
    // The plaintext. A file shorter than the header fails with IOException naming the path.
    std::unique_ptr<plat::Stream> ReadStream(std::string_view key) override;

    plat::async::Task<> Write(std::string_view key, plat::Stream& data, plat::async::CancellationToken token) override;
    void Write(std::string_view key, plat::Stream& data) override;
    plat::async::Task<> WriteTransactional(std::string_view key, plat::Stream& data,
                                           plat::async::CancellationToken token) override;
    void WriteTransactional(std::string_view key, plat::Stream& data) override;

    plat::async::Task<> Delete(std::string_view key, plat::async::CancellationToken token) override;
    void Delete(std::string_view key) override;
    plat::async::Task<> Prune(const std::vector<std::string>& keysToKeep,
                              plat::async::CancellationToken token) override;
    plat::async::Task<> Clear(plat::async::CancellationToken token) override;
    // The data is encrypted where the file's body ends (with the file's own header and the
    // keystream from there on) and added in one write; a missing or empty file gets a new
    // header first, in the same write. A file shorter than its header is no encrypted file:
    // it is replaced by a new one holding the data, never appended to.
    void Append(std::string_view key, plat::ByteSpan data) override;
    void Sync(std::string_view key) override;
    void Move(std::string_view sourceKey, std::string_view destinationKey) override;
    Info Stat(std::string_view key) const override;

    // The input (from its position to its end) encrypted under a new random header, in a new
    // in-memory stream at its start.
    static std::unique_ptr<plat::Stream> EncryptStreamData(plat::Stream& input);
    // The same on the pool, noticing a cancellation between chunks. The input must stay alive
    // until the task has ended.
    static plat::async::Task<std::unique_ptr<plat::Stream>> EncryptStreamDataAsync(
        plat::Stream& input, plat::async::CancellationToken token);

private:
    FileStorage _storage;
};

}  // namespace zarn::tubeway2

// Appends and renames of both stores: one write per append, nothing left of a failed one, and a
// move that is one rename.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/storage/disk_file_system.hpp"
#include "meta/storage/encrypted_ctr_stream.hpp"
#include "meta/storage/encrypted_file_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "meta/storage/forwarding_written_file.hpp"
#include "meta/storage/recording_file_system.hpp"
#include "meta/storage/support.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::Names;
using testing::ReadText;
using testing::TextStream;
using Lines = std::vector<std::string>;

// How the disk lets an append down, once armed.
enum class Fault { None, WriteRefused, WriteStopsHalfWay, CloseFails, HalfWayAndNoCutBack };

// The disk, with appended files that fail as told.
class FaultyDisk final : public IFileSystem {
public:
    // Spent by the next OpenToAppend, which sets it back to None. One armed fault thus hits one
    // append, and the append after it meets a healthy disk.
    Fault Next = Fault::None;

    // Files made by these two calls come straight from the real disk and don't fail on purpose;
    // only files opened for appending carry a fault.
    std::unique_ptr<IWrittenFile> Create(const std::string& path) override { return _disk->Create(path); }
    std::unique_ptr<IWrittenFile> TryCreateNew(const std::string& path) override { return _disk->TryCreateNew(path); }
    std::unique_ptr<IWrittenFile> OpenToAppend(const std::string& path) override {
        return std::make_unique<File>(_disk->OpenToAppend(path), std::exchange(Next, Fault::None));
    }
    void Rename(const std::string& from, const std::string& to) override { _disk->Rename(from, to); }
    void SyncFolder(const std::string& folder) override { _disk->SyncFolder(folder); }
    bool Remove(const std::string& path) override { return _disk->Remove(path); }

private:
    class File final : public testing::ForwardingWrittenFile {
    public:
        File(std::unique_ptr<IWrittenFile> inner, Fault fault)
            : ForwardingWrittenFile(std::move(inner)), _fault(fault) {}
        // A refusal throws before any byte reaches the inner file. The half-way faults first pass
        // on size / 2 bytes: of "abcdef", "abc" lands on the disk and then the write throws.
        void write(plat::ByteSpan data) override {
            if (_fault == Fault::WriteRefused) throw plat::IOException("no space left");
            if (_fault == Fault::WriteStopsHalfWay || _fault == Fault::HalfWayAndNoCutBack) {
                ForwardingWrittenFile::write(data.first(data.size() / 2));
                throw plat::IOException("no space left");
            }
            ForwardingWrittenFile::write(data);
        }
        // With the other faults the cut goes through, so the storage is able to restore the old
        // length after a failed write.
        void Truncate(std::int64_t length) override {
            if (_fault == Fault::HalfWayAndNoCutBack) throw plat::IOException("the disk is gone");
            ForwardingWrittenFile::Truncate(length);
        }

    protected:
        // The inner file is closed first, so the error comes after the data was handed over. A
        // storage that counts an append as done before the close would miss it.
        void on_close() override {
            ForwardingWrittenFile::on_close();
            if (_fault == Fault::CloseFails) throw plat::IOException("the write was lost");
        }

    private:
        Fault _fault;
    };

    std::shared_ptr<IFileSystem> _disk = DiskFileSystem();
};

class FileStorageAppend : public testing::StorageTest {
protected:
    std::filesystem::path folder = temp / "store";
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    // Both stores take the folder and the disk declared above them; members are initialised in
    // that order. They share one folder, so a fault armed on the disk reaches whichever store
    // appends next.
    FileStorage plain{folder.string(), log, disk};
    EncryptedFileStorage encrypted{folder.string(), log, disk};

    struct Store {
        const char* name;
        IStorage& storage;
    };
    std::vector<Store> Stores() { return {{"plain", plain}, {"encrypted", encrypted}}; }

    // Gives the bytes as they lie on the disk, for the encrypted store the header and the
    // ciphertext, where ReadStream gives the decrypted text.
    plat::Bytes Raw(const std::string& name) const { return plat::sys::fs::read_all_bytes(folder / name); }
    static void Append(IStorage& storage, const std::string& key, const std::string& text) {
        storage.Append(key, plat::as_bytes(text));
    }
};

TEST_F(FileStorageAppend, AppendsAddToTheEndAndCreateAMissingFile) {
    for (const Store& s : Stores()) {
        Append(s.storage, "log", "first,");
        Append(s.storage, "log", "second");
        Append(s.storage, "a/b", "");
        EXPECT_EQ(ReadText(*s.storage.ReadStream("log")), "first,second") << s.name;
        // "first," and "second" are 6 bytes each, so the length is 12 for the plain store and 12 +
        // 32 = 44 for the encrypted one. The second append adds no second header.
        EXPECT_EQ(s.storage.Stat("log").Length, 12 + s.storage.HeaderSize()) << s.name;
        EXPECT_EQ(ReadText(*s.storage.ReadStream("a/b")), "") << s.name << ": an empty append still makes the file";
        EXPECT_NO_THROW(s.storage.Sync("log")) << s.name;
        EXPECT_THROW(s.storage.Sync("absent"), plat::FileNotFoundException) << s.name;
        // The next store works in the same folder and must not find this one's "log", which is
        // stored in another form.
        std::filesystem::remove_all(folder);
    }
    EXPECT_EQ(plain.HeaderSize(), 0);
    EXPECT_EQ(encrypted.HeaderSize(), 32);
}

TEST_F(FileStorageAppend, EncryptedAppendsDecryptAsOneStream) {
    // Pieces that start and end inside keystream blocks, on their edges and across several.
    const std::size_t sizes[] = {1, 15, 16, 17, 5, 33, 100, 1, 4000};
    std::string whole;
    // The pieces start at offsets 0, 1, 16, 32, 49, 54, 87, 187 and 188, and the last one ends at
    // 4188.
    for (const std::size_t size : sizes) {
        std::string piece(size, '\0');
        // The letters run on across pieces: byte n of the whole text is 'a' + n % 26, so the
        // second piece starts with 'b'. A piece lost, repeated or put in the wrong place would
        // break the comparison.
        for (std::size_t i = 0; i < size; ++i) piece[i] = static_cast<char>('a' + (whole.size() + i) % 26);
        Append(encrypted, "log", piece);
        whole += piece;
    }
    EXPECT_EQ(ReadText(*encrypted.ReadStream("log")), whole);
    // The same bytes as one write of it all under the file's header.
    const plat::Bytes stored = Raw("log");
    ASSERT_EQ(stored.size(), whole.size() + 32);
    const plat::ByteSpan header = plat::ByteSpan(stored).first(32);
    // Encrypting the whole text once from body offset 0 under the stored header must give the
    // stored body. That holds only if each append took up the keystream at the offset where the
    // one before it ended.
    EXPECT_EQ(EncryptedCTRStream::ContinueBody(header, 0, plat::as_bytes(whole)),
              plat::Bytes(stored.begin() + 32, stored.end()));

    // A value that a write stored goes on with its own header and keystream.
    auto data = TextStream("written, ");
    encrypted.WriteTransactional("value", data);
    const plat::Bytes written = Raw("value");
    Append(encrypted, "value", "then appended");
    EXPECT_EQ(ReadText(*encrypted.ReadStream("value")), "written, then appended");
    // Compares just the length of the first write, 32 header bytes and the 9 of "written, ". The
    // appended bytes after them are left out.
    EXPECT_TRUE(std::equal(written.begin(), written.end(), Raw("value").begin())) << "the file was rewritten";
}

TEST_F(FileStorageAppend, AnEncryptedFileShorterThanItsHeaderIsReplacedNotAppendedTo) {
    std::filesystem::create_directories(folder);
    // These nine bytes are fewer than the 32 of a header, so there is nothing to continue from;
    // the append has to start the file anew.
    plat::sys::fs::write_all_atomic(folder / "log", std::string_view("torn head"));
    Append(encrypted, "log", "fresh");
    EXPECT_EQ(ReadText(*encrypted.ReadStream("log")), "fresh");
    EXPECT_EQ(encrypted.Stat("log").Length, 32 + 5);
}

TEST_F(FileStorageAppend, AFailingAppendLeavesTheFileByteIdentical) {
    const Fault faults[] = {Fault::WriteRefused, Fault::WriteStopsHalfWay, Fault::CloseFails};
    for (const Store& s : Stores()) {
        for (const Fault fault : faults) {
            for (const bool existed : {true, false}) {
                std::filesystem::remove_all(folder);
                if (existed) Append(s.storage, "log", "kept entry");
                const plat::Bytes before = existed ? Raw("log") : plat::Bytes{};
                // Armed only after the set-up append, which would otherwise have used the fault up
                // itself.
                disk->Next = fault;
                const std::string label = std::string(s.name) + ", fault " + std::to_string(static_cast<int>(fault)) +
                                          (existed ? "" : ", new file");
                EXPECT_THROW(Append(s.storage, "log", std::string(300, 'x')), plat::IOException) << label;
                if (existed) EXPECT_EQ(Raw("log"), before) << label;
                else EXPECT_FALSE(s.storage.Exists("log")) << label << ": a file the append made stays";

                // The fault is spent, so this append succeeds. It shows that the failed one left
                // no wrong length or offset behind, which in the encrypted store would garble the
                // text.
                Append(s.storage, "log", "next");
                EXPECT_EQ(ReadText(*s.storage.ReadStream("log")), existed ? "kept entrynext" : "next") << label;
            }
        }
    }
    // The cut back worked in every combination, so there was nothing to warn about.
    EXPECT_TRUE(channel->Warnings().empty());
}

TEST_F(FileStorageAppend, ACutBackThatFailsIsAWarning) {
    Append(plain, "log", "kept");
    // Half of "abcdef" gets written and the cut back to the 4 bytes of "kept" is refused, so 7
    // bytes stay: "keptabc". The caller still gets the exception, and the warning tells of the
    // stray tail.
    disk->Next = Fault::HalfWayAndNoCutBack;
    EXPECT_THROW(Append(plain, "log", "abcdef"), plat::IOException);
    EXPECT_EQ(testing::FileText(folder / "log"), "keptabc");
    EXPECT_EQ(channel->Warnings(),
              Lines{"Could not cut '" + (folder / "log").string() + "' back to 4 bytes after a failed append."});
}

TEST_F(FileStorageAppend, MoveIsARenameThatReplacesTheDestination) {
    for (const Store& s : Stores()) {
        Append(s.storage, "from", "payload");
        Append(s.storage, "to", "old destination");
        struct stat source {};
        ASSERT_EQ(::stat((folder / "from").c_str(), &source), 0);
        const plat::Bytes stored = Raw("from");
        s.storage.Move("from", "to");
        struct stat moved {};
        ASSERT_EQ(::stat((folder / "to").c_str(), &moved), 0);
        // A rename keeps the inode, while a copy would sit in a file with another one. The equal
        // raw bytes below also show that the encrypted store moves the header along and encrypts
        // nothing again.
        EXPECT_EQ(moved.st_ino, source.st_ino) << s.name << ": the file was copied, not renamed";
        EXPECT_EQ(Raw("to"), stored) << s.name;
        EXPECT_EQ(ReadText(*s.storage.ReadStream("to")), "payload") << s.name;
        EXPECT_EQ(Names(folder), Lines{"to"}) << s.name;
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace zarn::tubeway2

/*
 * Runs EncryptedFileStorage on a real folder and looks at the values from two sides: through the
 * storage, which gives the plain text, and as raw file bytes, which are 32 longer. The fixture
 * ties both to the same folder. Besides plain and transactional writes, the tests go through the
 * async forms, files too short to be valid, and a storage made by the factory for a nested folder.
 */
#include "meta/storage/encrypted_file_storage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "meta/storage/encrypted_file_storage_factory.hpp"
#include "meta/storage/support.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::Names;
using testing::ReadText;
using testing::TextStream;

class EncryptedFileStorageTest : public testing::StorageTest {
protected:
    std::filesystem::path folder = temp / "objects";
    EncryptedFileStorage storage{folder.string(), log};

    // Goes past the storage straight to the file, so that the header and the encrypted body can be
    // seen.
    plat::Bytes Raw(const std::string& name) const { return plat::sys::fs::read_all_bytes(folder / name); }
};

TEST_F(EncryptedFileStorageTest, StoresEachValueWith32MoreBytesAndReadsItBack) {
    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 81920u + 5u}) {
        std::string text(size, '\0');
        // The text runs through the alphabet, so from 16 bytes on it begins with abcdefghijklmnop,
        // the run of letters searched for in the raw body below.
        for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
        // Both passes and all sizes use one name, so after the first write each one replaces a
        // value; the exact size check would catch leftovers or an append.
        for (const bool transactional : {false, true}) {
            auto data = TextStream(text);
            if (transactional) storage.WriteTransactional("value", data);
            else storage.Write("value", data);
            const std::string label = std::to_string(size) + (transactional ? " bytes, transactional" : " bytes");

            // Stat gives the size of the file with its header, while the length of a read stream
            // leaves the header out: 49 against 17 for the 17-byte text.
            EXPECT_EQ(storage.Stat("value").Length, static_cast<std::int64_t>(size + 32)) << label;
            const plat::Bytes raw = Raw("value");
            ASSERT_EQ(raw.size(), size + 32) << label;
            if (size >= 16) {
                EXPECT_EQ(std::string(raw.begin() + 32, raw.end()).find("abcdefghijklmnop"), std::string::npos)
                    << label << ": the body must not be plain text";
            }

            auto read = storage.ReadStream("value");
            EXPECT_EQ(read->length(), static_cast<std::int64_t>(size)) << label;
            EXPECT_EQ(ReadText(*read), text) << label;
        }
    }
}

TEST_F(EncryptedFileStorageTest, SameDataTwiceGivesDifferentFiles) {
    auto first = TextStream("{\"coins\":1200}");
    storage.Write("a", first);
    auto second = TextStream("{\"coins\":1200}");
    storage.Write("b", second);
    const plat::Bytes a = Raw("a");
    const plat::Bytes b = Raw("b");
    // The headers are compared by themselves because they are the cause: a new counter and key for
    // each write, so equal text gives unequal bodies.
    EXPECT_NE(plat::Bytes(a.begin(), a.begin() + 32), plat::Bytes(b.begin(), b.begin() + 32));
    EXPECT_NE(a, b);
}

TEST_F(EncryptedFileStorageTest, FileShorterThanTheHeaderFailsNamingItsPath) {
    // Nothing has been written through the storage yet, so its folder is made by hand.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "cut").string();
    for (const std::size_t size : {0u, 1u, 31u}) {
        plat::sys::fs::write_all_atomic(path, plat::ByteSpan(plat::Bytes(size, 9)));
        try {
            storage.ReadStream("cut");
            ADD_FAILURE() << size << " bytes: expected IOException";
        } catch (const plat::FileNotFoundException&) {
            // This handler has to stand ahead of the one for IOException, which would take the
            // error first if the one type derives from the other.
            ADD_FAILURE() << size << " bytes: a short file is not a missing one";
        } catch (const plat::IOException& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << size << " bytes: " << e.what();
        }
    }
    // Exactly 32 bytes is a whole header with an empty body. Any values will do, here all 9, so
    // the result is an empty text and no error.
    plat::sys::fs::write_all_atomic(path, plat::ByteSpan(plat::Bytes(32, 9)));
    EXPECT_EQ(ReadText(*storage.ReadStream("cut")), "");

    EXPECT_THROW(storage.ReadStream("absent"), plat::FileNotFoundException);
}

TEST_F(EncryptedFileStorageTest, OtherOperationsWorkOnTheStoredFiles) {
    auto data = TextStream("moved intact");
    storage.Write("from", data);
    const plat::Bytes before = Raw("from");
    storage.Move("from", "to");
    EXPECT_FALSE(storage.Exists("from"));
    // A move keeps the bytes as they are: the header travels with the file, so nothing has to be
    // encrypted again.
    EXPECT_EQ(Raw("to"), before);
    EXPECT_EQ(ReadText(*storage.ReadStream("to")), "moved intact");

    // A name that would lead out of the folder is an error, not a false.
    EXPECT_THROW(storage.Exists(".."), plat::ArgumentException);
    storage.Delete("to");
    EXPECT_FALSE(storage.Exists("to"));
}

TEST_F(EncryptedFileStorageTest, AsyncFormsRoundTrip) {
    auto data = TextStream("async value");
    Await(storage.Write("a", data, {}));
    // The first write read data to its end; without going back, b would be stored empty.
    data.seek(0, plat::SeekOrigin::Begin);
    Await(storage.WriteTransactional("b", data, {}));
    EXPECT_EQ(ReadText(*Await(storage.ReadStream("a", {}))), "async value");
    EXPECT_EQ(ReadText(*Await(storage.ReadStream("b", {}))), "async value");
    EXPECT_EQ(storage.Stat("b").Length, 11 + 32);

    // The list names what to keep: a is removed and b stays.
    Await(storage.Prune({"b"}, {}));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"b"});
    Await(storage.Delete("b", {}));
    // Delete has already emptied the folder, so this Clear has nothing to remove and must still
    // succeed.
    Await(storage.Clear({}));
    EXPECT_EQ(Names(folder), std::vector<std::string>{});

    plat::async::CancellationSource canceled;
    canceled.cancel();
    // The token is canceled before the call, so the write must not leave a file. The task is not
    // awaited; a few frames are run by hand and its state is then read.
    auto task = storage.Write("c", data, canceled.token());
    for (int i = 0; i < 3; ++i) rt.run_frame();
    EXPECT_TRUE(task.is_canceled());
    EXPECT_FALSE(storage.Exists("c"));
}

TEST_F(EncryptedFileStorageTest, FactoryStoresUnderTheRoot) {
    EncryptedFileStorageFactory factory(log, temp.path().string());
    // Each part becomes one folder level under the root, which the raw path below confirms.
    auto events = factory.Create({"analytics", "chunks"});
    auto data = TextStream("event");
    events->Write("0001", data);
    EXPECT_EQ(plat::sys::fs::size(temp / "analytics" / "chunks" / "0001"), 5u + 32u);
    EXPECT_EQ(ReadText(*events->ReadStream("0001")), "event");
}

}  // namespace
}  // namespace zarn::tubeway2

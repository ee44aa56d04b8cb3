/*
 * Runs FileStorage on a folder inside the fixture's temporary one and checks what each operation
 * leaves there, along with its errors and warnings. Many tests write through the storage and then
 * look at the folder directly, so a fault in writing can't be hidden by a matching one in reading.
 * Data streams that fail, cancel or block in the middle of a copy bring out the states between the
 * start of a buffer and its rename. The task-returning forms are awaited, or stepped frame by
 * frame where they get canceled. The last tests cover the lock shared by all spellings of a folder
 * and the factory's choice of folders.
 */
#include "meta/storage/file_storage.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "meta/storage/file_storage_factory.hpp"
#include "meta/storage/folder_lock.hpp"
#include "meta/storage/support.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::FailingStream;
using testing::FileText;
using testing::Names;
using testing::ReadText;
using testing::TextStream;

class FileStorageTest : public testing::StorageTest {
protected:
    std::filesystem::path folder = temp / "store";
    // Must stay below the folder, whose path it takes when the fixture is built.
    FileStorage storage{folder.string(), log};

    // Uses the plain Write, so the key is turned into a file name on the way: "a/b" ends up in the
    // file "a_b".
    void Put(const std::string& key, const std::string& text) {
        auto data = TextStream(text);
        storage.Write(key, data);
    }
};

TEST_F(FileStorageTest, WritesAndReadsBackEachKeyAsOneFile) {
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the constructor must not create the folder";
    EXPECT_FALSE(storage.Exists("profile"));

    Put("profile", "first, longer version");
    Put("a/b", "nested key");
    // The s suffix keeps the whole key; as a plain literal it would end at the NUL, after the "k".
    Put("k\0ey"s, "with NUL");
    EXPECT_TRUE(storage.Exists("profile"));
    EXPECT_TRUE(storage.Exists("a/b"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"a_b", "k_ey", "profile"}));

    // Shorter than the first text on purpose: without cutting the file, the read would give
    // "second longer version".
    Put("profile", "second");
    auto read = storage.ReadStream("profile");
    EXPECT_EQ(ReadText(*read), "second") << "an overwrite must drop the old tail";

    // Only what follows the data stream's position is stored, and the stream is left open.
    auto data = TextStream("skip:kept");
    // Position 5 is just behind "skip:", so four bytes are left to store.
    data.seek(5, plat::SeekOrigin::Begin);
    storage.WriteTransactional("tail", data);
    EXPECT_FALSE(data.is_closed());
    EXPECT_EQ(FileText(folder / "tail"), "kept");

    // A key naming a subfolder is no file.
    std::filesystem::create_directories(folder / "sub");
    EXPECT_FALSE(storage.Exists("sub"));
}

TEST_F(FileStorageTest, MissingKeysFailWithTheirMessages) {
    const std::string path = (folder / "absent").string();
    struct Case {
        const char* label;
        std::function<void()> action;
        std::string message;
    };
    // The text differs by operation, a prefix with the path, the bare path or the bare key, while
    // path() gives the full path for each of them.
    const Case cases[] = {
        {"ReadStream", [&] { storage.ReadStream("absent"); }, "File not found: " + path},
        {"Stat", [&] { storage.Stat("absent"); }, path},
        {"Move", [&] { storage.Move("absent", "other"); }, "absent"},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.label << ": expected FileNotFoundException";
        } catch (const plat::FileNotFoundException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.label;
            EXPECT_EQ(e.path(), path) << c.label;
        }
    }
    // Deleting what isn't there is no error, unlike the three operations above.
    EXPECT_NO_THROW(storage.Delete("absent"));
    EXPECT_FALSE(storage.Exists("other"));
}

TEST_F(FileStorageTest, TraversalKeysAreRefusedAndTouchNothing) {
    Put("victim", "safe");
    std::filesystem::create_directories(temp / "outside");
    // The empty key and "." would mean the folder itself, and ".." its parent. A backslash is
    // refused outright, even in "a\\b", though the same key with a slash is accepted and stored as
    // "a_b".
    const std::string keys[] = {"..\\outside\\x", "..", ".", "", "a\\b"};
    for (const std::string& key : keys) {
        auto data = TextStream("evil");
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            {"Exists", [&] { (void)storage.Exists(key); }},
            {"ReadStream", [&] { storage.ReadStream(key); }},
            {"Write", [&] { storage.Write(key, data); }},
            {"WriteTransactional", [&] { storage.WriteTransactional(key, data); }},
            {"Delete", [&] { storage.Delete(key); }},
            {"Move from", [&] { storage.Move(key, "victim"); }},
            {"Move to", [&] { storage.Move("victim", key); }},
            {"Stat", [&] { storage.Stat(key); }},
            {"Prune keeping it", [&] { storage.Prune({key}); }},
        };
        for (const auto& [name, action] : operations)
            EXPECT_THROW(action(), plat::ArgumentException) << name << " with key \"" << key << "\"";
    }
    // Prune is covered here too: "victim" wasn't on its list, so it survives only because the list
    // is checked before anything is deleted.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"victim"});
    EXPECT_EQ(FileText(folder / "victim"), "safe");
    EXPECT_EQ(Names(temp / "outside"), std::vector<std::string>{});
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"outside", "store"}));
}

TEST_F(FileStorageTest, ExistingNamesTheKeysWhoseFilesAreThereInTheListsOrder) {
    EXPECT_EQ(storage.Existing({"a", "b"}), std::vector<std::string>{}) << "no folder yet";
    Put("c", "1");
    Put("a/b", "2");
    std::filesystem::create_directories(folder / "sub");
    // "x" has no file and "sub" is a folder, so both drop out. "c" was asked for twice and comes
    // back twice; the result is the list filtered, not a set.
    EXPECT_EQ(storage.Existing({"x", "c", "sub", "a_b", "a/b", "c"}),
              (std::vector<std::string>{"c", "a_b", "a/b", "c"}))
        << "keys of one file both count; a folder is no value";
    // One bad key fails the whole call, although "c" before it is there.
    EXPECT_THROW(storage.Existing({"c", ".."}), plat::ArgumentException);
}

TEST_F(FileStorageTest, StatReportsSizeAndWriteTime) {
    const auto before = std::chrono::system_clock::now();
    Put("profile", "12345");
    const auto after = std::chrono::system_clock::now();
    const Info info = storage.Stat("profile");
    EXPECT_EQ(info.Length, 5);
    // File times may be coarser than the system clock.
    EXPECT_GE(info.ModifiedUtc, before - 1s);
    EXPECT_LE(info.ModifiedUtc, after + 1s);
}

TEST_F(FileStorageTest, MoveReplacesTheDestinationAndDropsTheSource) {
    Put("from", "payload");
    Put("to", "old destination, longer");
    storage.Move("from", "to");
    EXPECT_FALSE(storage.Exists("from"));
    EXPECT_EQ(FileText(folder / "to"), "payload");

    // Onto itself ("a/b" and "a_b" are one file) nothing changes.
    Put("a/b", "same");
    // A move that first deleted the destination would lose the only copy here.
    storage.Move("a/b", "a_b");
    EXPECT_EQ(FileText(folder / "a_b"), "same");
}

TEST_F(FileStorageTest, ClearAndPruneDeleteOnlyFilesDirectlyInTheFolder) {
    struct Case {
        const char* label;
        std::function<void(FileStorage&)> run;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"Clear", [](FileStorage& s) { s.Clear(); }, {"sub"}},
        {"Prune nothing kept", [](FileStorage& s) { s.Prune({}); }, {"sub"}},
        {"Prune keeping profile", [](FileStorage& s) { s.Prune({"profile"}); }, {"profile", "sub"}},
        {"Prune keeps by exact name",
         [](FileStorage& s) {
             // "Profile" does not keep "profile", since case counts. "a/b" is turned into its file
             // name before comparing and so keeps "a_b".
             s.Prune({"Profile", "a/b"});
         },
         {"a_b", "sub"}},
    };
    for (const Case& c : cases) {
        Put("profile", "p");
        Put("a/b", "x");
        // The name has no special shape that protects or condemns it: Clear and Prune go by the
        // list of kept keys alone.
        Put("abcd1234.xyz", "a leftover buffer");
        std::filesystem::create_directories(folder / "sub");
        plat::sys::fs::write_all_atomic(folder / "sub" / "inner", std::string_view("stays"));

        c.run(storage);
        EXPECT_EQ(Names(folder), c.left) << c.label;
        EXPECT_EQ(FileText(folder / "sub" / "inner"), "stays") << c.label;
    }

    // With no folder there is nothing to delete, and neither call may create one.
    FileStorage nowhere((temp / "never").string());
    EXPECT_NO_THROW(nowhere.Clear());
    EXPECT_NO_THROW(nowhere.Prune({}));
    EXPECT_FALSE(std::filesystem::exists(temp / "never"));
}

TEST_F(FileStorageTest, FailedTransactionalWriteKeepsTheOldFileAndNoBuffer) {
    struct Case {
        const char* label;
        // How much the stream delivers before it throws. With 0 the buffer is still empty at the
        // failure; 100000 is more than one chunk of 81920, so part of the data has already been
        // copied.
        std::size_t goodBytes;
    };
    const Case cases[] = {
        {"data stream fails at once", 0},
        {"data stream fails after more than a chunk", 100000},
    };
    for (const Case& c : cases) {
        Put("profile", "old");
        FailingStream data(std::string(c.goodBytes, 'n'));
        EXPECT_EQ(testing::OutcomeOf([&] { storage.WriteTransactional("profile", data); }),
                  "plat::IOException: source broke")
            << c.label;
        EXPECT_EQ(FileText(folder / "profile"), "old") << c.label;
        // Only "profile" is there, so the buffer was removed on the way out.
        EXPECT_EQ(Names(folder), std::vector<std::string>{"profile"}) << c.label;
    }

    // The rename itself fails when the target is a folder: the folder stays, the buffer goes.
    std::filesystem::create_directories(folder / "taken" / "inner");
    auto data = TextStream("new");
    // Here the data was read in full and the failure comes at the last step, so the clean-up has
    // to cover the rename as well as the copy.
    EXPECT_THROW(storage.WriteTransactional("taken", data), plat::IOException);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inner"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"profile", "taken"}));
    EXPECT_TRUE(channel->Warnings().empty());
}

TEST_F(FileStorageTest, BufferThatCannotBeRemovedIsLoggedAndTheFailurePassedOn) {
    Put("profile", "old");
    // While the data is being read, the buffer file is swapped for a folder that cannot be removed.
    std::string buffer;
    // The hook runs inside the copy, when the folder holds just "profile" and the buffer, so the
    // other name must be the buffer's.
    FailingStream data("new", [&] {
        for (const std::string& name : Names(folder))
            if (name != "profile") buffer = (folder / name).string();
        std::filesystem::remove(buffer);
        // The inner folder makes the swapped-in one non-empty, and removing a non-empty folder
        // fails.
        std::filesystem::create_directories(buffer + "/blocker");
    });
    // The caller gets the error of the data stream; the failed clean-up shows up only as a warning
    // and must not take its place.
    EXPECT_EQ(testing::OutcomeOf([&] { storage.WriteTransactional("profile", data); }),
              "plat::IOException: source broke");
    // Makes sure the hook ran and found a buffer, without which the next check would prove
    // nothing.
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(channel->Warnings(), std::vector<std::string>{"Unable to cleanup buffer file: " + buffer});
    EXPECT_EQ(FileText(folder / "profile"), "old");
}

TEST_F(FileStorageTest, PlainWriteIsRefusedWhileTheFileIsBeingRead) {
    Put("profile", "old");
    auto reader = storage.ReadStream("profile");
    auto data = TextStream("new");
    // The plain Write changes the file in place, so an open reader would see its bytes change; it
    // is refused instead, and the reader still gets "old".
    EXPECT_THROW(storage.Write("profile", data), plat::IOException);
    EXPECT_EQ(ReadText(*reader), "old");
    // A transactional write replaces the file under the reader, which keeps what it opened.
    auto second = storage.ReadStream("profile");
    // Goes back to the start so that "new" is stored whole, wherever the refused write left the
    // position.
    data.seek(0, plat::SeekOrigin::Begin);
    storage.WriteTransactional("profile", data);
    EXPECT_EQ(ReadText(*second), "old");
    EXPECT_EQ(FileText(folder / "profile"), "new");
}

TEST_F(FileStorageTest, PreservesThePermissionsOfAReplacedFile) {
    Put("token", "secret");
    // Narrowed to the owner before the write. The replacement is a new file, which would come with
    // default permissions unless the storage carried these over.
    std::filesystem::permissions(folder / "token",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto data = TextStream("rotated");
    storage.WriteTransactional("token", data);
    EXPECT_EQ(std::filesystem::status(folder / "token").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileStorageTest, AsyncFormsDoTheSameWorkOnThePool) {
    auto first = TextStream("one");
    Await(storage.Write("a", first, {}));
    auto second = TextStream("two");
    Await(storage.WriteTransactional("b", second, {}));
    // The stream is at its end after the write to "b", so "c" becomes an empty file. Only its name
    // is checked.
    Await(storage.WriteTransactional("c", second, {}));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ReadText(*Await(storage.ReadStream("b", {}))), "two");

    Await(storage.Delete("a", {}));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"b", "c"}));
    Await(storage.Prune({"c"}, {}));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"c"});
    Await(storage.Clear({}));
    EXPECT_EQ(Names(folder), std::vector<std::string>{});

    // The missing file doesn't make the call itself throw: the failure arrives in the returned
    // task, already done without a frame having run.
    auto missing = storage.ReadStream("absent", {});
    ASSERT_TRUE(missing.is_done()) << "reading completes at once";
    EXPECT_EQ(testing::Outcome(missing.exception()),
              "plat::FileNotFoundException: File not found: " + (folder / "absent").string());
}

TEST_F(FileStorageTest, CanceledTokenCancelsWithoutTouchingAnything) {
    plat::async::CancellationSource source;
    source.cancel();
    const auto token = source.token();
    Put("keep", "old");
    auto data = TextStream("new");
    // Every one of these would replace or delete "keep" if it ran, so finding "old" afterwards
    // shows that the token was looked at before any work.
    const std::vector<std::pair<const char*, std::function<plat::async::Task<>()>>> operations = {
        {"Write", [&] { return storage.Write("keep", data, token); }},
        {"WriteTransactional", [&] { return storage.WriteTransactional("keep", data, token); }},
        {"Delete", [&] { return storage.Delete("keep", token); }},
        {"Prune", [&] { return storage.Prune({}, token); }},
        {"Clear", [&] { return storage.Clear(token); }},
    };
    for (const auto& [name, start] : operations) {
        auto task = start();
        // Steps the runtime by hand, as awaiting a canceled task is not what is tested here; the
        // task has to be finished within three frames.
        for (int i = 0; i < 3; ++i) rt.run_frame();
        EXPECT_TRUE(task.is_canceled()) << name;
        task.exception();
        EXPECT_EQ(FileText(folder / "keep"), "old") << name;
    }
    // Checked without running a frame: reading is canceled by the time the call returns.
    EXPECT_TRUE(storage.ReadStream("keep", token).is_canceled());
    EXPECT_EQ(Names(folder), std::vector<std::string>{"keep"});
}

TEST_F(FileStorageTest, CancelingDuringATransactionalWriteKeepsTheOldFile) {
    Put("profile", "old");
    plat::async::CancellationSource source;
    // More than one chunk, so the copy looks at the token again after the first.
    plat::MemoryStream data(plat::Bytes(3 * 81920, 'x'));
    // Cancels on the first read but still delivers that chunk. The write has thus begun its buffer
    // and has to notice the token between chunks; with 3 * 81920 bytes there is more to copy when
    // it looks again. The references are needed because a local class can't use the test's
    // variables.
    struct CancelOnRead final : plat::Stream {
        plat::Stream& inner;
        plat::async::CancellationSource& source;
        CancelOnRead(plat::Stream& i, plat::async::CancellationSource& s) : inner(i), source(s) {}
        bool can_read() const override { return true; }
        bool can_write() const override { return false; }
        bool can_seek() const override { return false; }
        std::size_t read(std::span<std::uint8_t> b) override {
            source.cancel();
            return inner.read(b);
        }
    } canceling(data, source);
    auto task = storage.WriteTransactional("profile", canceling, source.token());
    for (int i = 0; i < 3; ++i) rt.run_frame();
    EXPECT_TRUE(task.is_canceled());
    task.exception();
    EXPECT_EQ(FileText(folder / "profile"), "old");
    // The canceled write has to remove its buffer just as a failed one does.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"profile"});
}

// A data stream that stops in the middle until released.
class GatedStream final : public plat::Stream {
public:
    bool can_read() const override { return true; }
    bool can_write() const override { return false; }
    bool can_seek() const override { return false; }
    // The first call reports that it was reached and then waits. Once released, the stream gives
    // one byte per call, twice, and then 0 for the end, so the stored text is "dd".
    std::size_t read(std::span<std::uint8_t> buffer) override {
        std::unique_lock lock(_mutex);
        if (_served == 0) {
            _reading = true;
            _changed.notify_all();
            // Waiting gives up the mutex, which lets the test's thread get into WaitUntilReading
            // and Release meanwhile.
            _changed.wait(lock, [&] { return _released; });
        }
        if (_served == 2) return 0;
        ++_served;
        buffer[0] = 'd';
        return 1;
    }
    // Looks at the flag before sleeping, so it returns at once if the reader got there first.
    void WaitUntilReading() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _reading; });
    }
    // The flag stays set, so a release that comes before the first read is not lost.
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _reading = false;
    bool _released = false;
    int _served = 0;
};

TEST_F(FileStorageTest, ClearWaitsForATransactionalWriteInProgress) {
    GatedStream data;
    // Written by the writer thread and read only after its join, so it needs no lock of its own.
    std::string writeOutcome;
    std::thread writer(
        [&] { writeOutcome = testing::OutcomeOf([&] { storage.WriteTransactional("profile", data); }); });
    // From here on the write is known to be inside its copy, holding the folder's lock with its
    // buffer on the disk.
    data.WaitUntilReading();
    ASSERT_EQ(Names(folder).size(), 1u) << "the buffer file exists while the data is read";

    // Another storage over the same folder, spelled differently, shares the lock.
    FileStorage other(folder.string() + "/./");
    // Atomic because this thread reads it while the other may be setting it.
    std::atomic<bool> cleared{false};
    std::thread clearer([&] {
        other.Clear();
        cleared = true;
    });
    // Without the lock, this is when Clear would delete the buffer.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(cleared);
    // Must come before the joins: the writer waits for this release and the clearer for the
    // writer.
    data.Release();
    writer.join();
    clearer.join();
    EXPECT_EQ(writeOutcome, "ok");
    // The order can be read from the result: Clear after the write also removes the finished
    // "profile", whereas Clear before it would have left that file behind.
    EXPECT_EQ(Names(folder), std::vector<std::string>{}) << "Clear ran after the write";
}

// Compares the lock objects themselves: storages exclude each other only if For hands out the same
// one for the same folder.
TEST(FolderLock, SpellingsOfOneFolderShareOneLock) {
    const auto a = FolderLock::For("/tmp/store/x");
    EXPECT_EQ(a, FolderLock::For("/tmp/store/x/"));
    // Reduces to "/tmp/store/x", as "." and the pair "y/.." drop out.
    EXPECT_EQ(a, FolderLock::For("/tmp/store/./y/../x"));
    // Another folder gets another lock, so storages over different folders don't hold each other
    // up.
    EXPECT_NE(a, FolderLock::For("/tmp/store/y"));
    const auto relative = FolderLock::For("relative/dir");
    // A relative path is taken from the current folder, so both forms lead to one lock.
    EXPECT_EQ(relative, FolderLock::For((std::filesystem::current_path() / "relative/dir").string()));
}

TEST_F(FileStorageTest, FactoryPlacesStoragesUnderTheRoot) {
    FileStorageFactory factory(log, temp.path().string() + "/");
    // The slash makes nested folders here, while in a storage's key it would become an underscore
    // in a file name.
    auto manifests = factory.Create({"client/manifest"});
    auto data = TextStream("m");
    manifests->Write("v1", data);
    EXPECT_EQ(FileText(temp / "client" / "manifest" / "v1"), "m");
    // An empty path is refused when the storage is built, before any key can be resolved against
    // it.
    EXPECT_THROW(FileStorage(""), plat::ArgumentException);
}

}  // namespace
}  // namespace zarn::tubeway2

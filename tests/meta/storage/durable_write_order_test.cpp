// What a power loss would show of a durable write: the steps by which it reaches the disk, seen
// through a recording file system (a kill keeps the page cache, so no crash test sees them).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/storage/encrypted_file_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "meta/storage/recording_file_system.hpp"
#include "meta/storage/support.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::FileText;
using testing::Names;
using testing::TextStream;
using Lines = std::vector<std::string>;

// The data on disk before the rename makes it the value, and the rename on disk before the
// write counts as done.
const Lines kDurable = {
    "create-new .profile.~.tmp", "write .profile.~.tmp",          "flush-to-disk .profile.~.tmp",
    "close .profile.~.tmp",      "rename .profile.~.tmp profile", "sync-folder .",
};

// Both storages share one folder and one recorder, so their steps land in the same list. Members
// are initialised in the order they are declared: files needs folder and the storages need both,
// so these lines cannot be reordered freely.
class DurableWriteOrder : public testing::StorageTest {
protected:
    std::filesystem::path folder = temp / "store";
    std::shared_ptr<testing::RecordingFileSystem> files = std::make_shared<testing::RecordingFileSystem>(folder);
    FileStorage plain{folder.string(), log, files};
    EncryptedFileStorage encrypted{folder.string(), log, files};
};

TEST_F(DurableWriteOrder, EveryTransactionalWriteFlushesRenamesThenSyncsTheFolder) {
    struct Case {
        const char* label;
        std::function<void(plat::Stream&)> write;
    };
    // The overloads with the extra {} return a task; Await finishes it before the recorded steps
    // are read, so both forms can be held to the same list.
    const Case cases[] = {
        {"file storage", [&](plat::Stream& data) { plain.WriteTransactional("profile", data); }},
        {"file storage on the pool", [&](plat::Stream& data) { Await(plain.WriteTransactional("profile", data, {})); }},
        {"encrypted storage", [&](plat::Stream& data) { encrypted.WriteTransactional("profile", data); }},
        {"encrypted storage on the pool",
         [&](plat::Stream& data) { Await(encrypted.WriteTransactional("profile", data, {})); }},
    };
    for (const Case& c : cases) {
        for (const bool replacing : {false, true}) {
            // The folder goes away in each round, so the first write of a pair finds no old value
            // and has to manage without the folder. kDurable has no line for making it.
            std::filesystem::remove_all(folder);
            if (replacing) {
                auto old = TextStream("old");
                plain.Write("profile", old);
            }
            // Drops the steps of the setup write, so that what is compared comes from c.write
            // alone.
            files->Forget();
            // More than one copy chunk, so that the data reaches the file in several writes.
            auto data = TextStream(std::string(200000, 'n'));
            c.write(data);
            // The data goes out in several writes, yet kDurable has a single write line: the test
            // fixes the order of the steps, not the number of chunks.
            EXPECT_EQ(files->Operations(), kDurable) << c.label << (replacing ? ", over an old value" : "");
            // The temporary file must be gone, having become the value by the rename.
            EXPECT_EQ(Names(folder), Lines{"profile"}) << c.label;
        }
    }
}

TEST_F(DurableWriteOrder, AStepThatFailsBeforeTheRenameKeepsTheOldValue) {
    struct Case {
        std::string failing;
        Lines operations;
    };
    // The failing step is itself in the list. After it comes the cleanup: close where the file is
    // still open, then remove. The rename row has its close before the failure, because the file
    // is closed before it is renamed.
    const Case cases[] = {
        {"write .profile.~.tmp",
         {"create-new .profile.~.tmp", "write .profile.~.tmp", "close .profile.~.tmp", "remove .profile.~.tmp"}},
        {"flush-to-disk .profile.~.tmp",
         {"create-new .profile.~.tmp", "write .profile.~.tmp", "flush-to-disk .profile.~.tmp", "close .profile.~.tmp",
          "remove .profile.~.tmp"}},
        {"rename .profile.~.tmp profile",
         {"create-new .profile.~.tmp", "write .profile.~.tmp", "flush-to-disk .profile.~.tmp", "close .profile.~.tmp",
          "rename .profile.~.tmp profile", "remove .profile.~.tmp"}},
    };
    for (const Case& c : cases) {
        auto old = TextStream("old");
        plain.Write("profile", old);
        files->Forget();
        // Before runs ahead of a step and can stop it by throwing. It is set after the old value
        // is written, so the setup cannot fail on it.
        files->Before = [&](const std::string& line) {
            if (line == c.failing) throw plat::IOException("the disk broke");
        };
        auto data = TextStream("new");
        // The caller must get the first error unchanged; closing and removing the temporary file
        // may not replace it.
        EXPECT_EQ(testing::OutcomeOf([&] { plain.WriteTransactional("profile", data); }),
                  "plat::IOException: the disk broke")
            << c.failing;
        // The hook holds a reference to this round's c, so it is taken off before the round ends.
        files->Before = nullptr;
        EXPECT_EQ(files->Operations(), c.operations) << c.failing;
        EXPECT_EQ(FileText(folder / "profile"), "old") << c.failing;
        EXPECT_EQ(Names(folder), Lines{"profile"}) << c.failing;
    }
}

TEST_F(DurableWriteOrder, MovesRenameAndAppendsWriteOnceThenSyncsReachTheDisk) {
    struct Case {
        const char* label;
        std::function<void()> run;
        Lines operations;
    };
    // A move changes no file content, so syncing the folder is enough to make it last. An append
    // does not flush: that is left to Sync, which opens the file for appending to reach it, writes
    // nothing, flushes and closes.
    const Case cases[] = {
        {"move", [&] { plain.Move("profile", "moved"); }, {"rename profile moved", "sync-folder ."}},
        {"encrypted move", [&] { encrypted.Move("profile", "moved"); }, {"rename profile moved", "sync-folder ."}},
        {"append",
         [&] { plain.Append("profile", plat::as_bytes(std::string(200000, 'a'))); },
         {"append profile", "write profile", "close profile"}},
        {"encrypted append",
         [&] { encrypted.Append("profile", plat::as_bytes(std::string(200000, 'a'))); },
         {"append profile", "write profile", "close profile"}},
        {"sync", [&] { plain.Sync("profile"); }, {"append profile", "flush-to-disk profile", "close profile"}},
        {"encrypted sync",
         [&] { encrypted.Sync("profile"); },
         {"append profile", "flush-to-disk profile", "close profile"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        auto old = TextStream("old value");
        // Written through the encrypted storage so that the file begins with a header, which the
        // encrypted append has to continue from. The plain rows do not look at the content.
        encrypted.WriteTransactional("profile", old);
        files->Forget();
        c.run();
        EXPECT_EQ(files->Operations(), c.operations) << c.label;
    }
}

}  // namespace
}  // namespace zarn::tubeway2

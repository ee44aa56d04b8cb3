// Opening a storage's folder at start-up: kept from other processes, cleared of interrupted writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "meta/storage/file_storage.hpp"
#include "meta/storage/folder_lock.hpp"
#include "meta/storage/recording_file_system.hpp"
#include "meta/storage/support.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/file_lock.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::FileText;
using testing::Names;
using testing::TextStream;
using Lines = std::vector<std::string>;

// Shared by the tests of opening, of leftover buffers and of a replaced lock file; the later names
// are aliases of this class. The folder does not exist until a test or a storage makes it.
class FileStorageOpenTest : public testing::StorageTest {
protected:
    // Writes past the storage, straight to the disk, so no lock is taken and the name is used as
    // it stands. Parent folders are made too, which lets a test place a file in "sub/".
    void Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        plat::sys::fs::write_all_atomic(folder / name, std::string_view(text));
    }

    std::filesystem::path folder = temp / "data";
};

TEST_F(FileStorageOpenTest, DeletesOnlyTheBuffersInterruptedWritesLeft) {
    // What kills during saves leave, and names of other files that only look alike (the old
    // buffers' shape among them: a player's "document.txt" had it too).
    const std::vector<std::string> buffers = {".profile.nhxhv4k7.taa.tmp", ".a_b.0a1b2c3d.9zz.tmp"};
    // Each name misses the buffer pattern in some way: no leading dot, no ".tmp" at the end, an
    // empty key, a capital letter, seven characters where eight belong, a missing dot or a dash in
    // place of one. Loosening the pattern in any of these points would delete one of these files.
    const std::vector<std::string> others = {"profile",
                                             "profile.corrupt",
                                             "nhxhv4k7.taa",
                                             "0a1b2c3d.9zz",
                                             "settings.json",
                                             ".profile.nhxhv4k7.taa",
                                             "profile.nhxhv4k7.taa.tmp",
                                             "..nhxhv4k7.taa.tmp",
                                             ".profile.Nhxhv4k7.taa.tmp",
                                             ".profile.nhxhv4k.taa.tmp",
                                             ".profilenhxhv4k7.taa.tmp",
                                             ".profile.nhxhv4k7.taa.tmp.bak",
                                             ".profile.nhxhv4k7-taa.tmp"};
    for (const std::string& name : buffers) Put(name, "half a save");
    for (const std::string& name : others) Put(name, "kept: " + name);
    // A folder whose name fits the pattern stays, since only files count as buffers.
    std::filesystem::create_directories(folder / ".profile.abcdefgh.ijk.tmp");
    std::filesystem::create_directories(folder / "sub");
    Put("sub/.profile.nhxhv4k7.taa.tmp", "another storage's folder");

    FileStorage storage(folder.string(), log);
    storage.Open();

    std::vector<std::string> expected = others;
    // Open itself adds ".lock". The list is sorted afterwards because Names is compared entry by
    // entry, in order.
    expected.insert(expected.end(), {".profile.abcdefgh.ijk.tmp", ".lock", "sub"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
    for (const std::string& name : others) EXPECT_EQ(FileText(folder / name), "kept: " + name);
    EXPECT_EQ(FileText(folder / "sub" / ".profile.nhxhv4k7.taa.tmp"), "another storage's folder")
        << "only the folder's own files";

    EXPECT_NO_THROW(storage.Open()) << "opening again within the process";
    // The added "/./" names the same folder. Both storages have to share one lock: a second lock
    // taken on the file would find it busy, and the process would shut itself out.
    FileStorage sameFolder(folder.string() + "/./", log);
    EXPECT_NO_THROW(sameFolder.Open()) << "another storage of this process over the folder";
    EXPECT_TRUE(channel->Warnings().empty());
}

// A second process on the folder: one child holds it, the test process is the second.
TEST_F(FileStorageOpenTest, AnotherProcessOnTheFolderIsRefusedAndNothingChanges) {
    // The child sends one byte through this pipe once it holds the folder. Without that signal the
    // second Open could come first and succeed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit or a kill, so it never returns into the test framework
    // or runs the fixture's clean-up of the folder that the parent is still using.
    if (child == 0) {
        try {
            std::filesystem::create_directories(folder);
            FileStorage first(folder.string());
            first.Open();
            const char opened = 1;
            if (::write(ready[1], &opened, 1) != 1) ::_exit(2);
            // Keeps the process, and with it the lock, alive until the parent kills it.
            for (;;) ::pause();
        } catch (...) {
            ::_exit(3);
        }
    }
    ::close(ready[1]);
    char opened = 0;
    // The parent has closed its own writing end, so a child that exits without sending its byte
    // ends this read with 0 instead of leaving it waiting forever.
    const bool childOpened = ::read(ready[0], &opened, 1) == 1;
    ::close(ready[0]);
    // Waiting after the kill matters: once waitpid returns the process is gone and its lock with
    // it, so the Open that follows can't meet a holder that is still dying.
    auto killChild = [&] {
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    };
    // Comes before the assertion, which would return from the test and leave the child running.
    if (!childOpened) killChild();
    ASSERT_TRUE(childOpened) << "the first process did not open the folder";

    // Both files are written after the child's Open, so its own clearing of leftovers cannot have
    // removed the buffer.
    Put("profile", "the first process's profile");
    Put(".profile.nhxhv4k7.taa.tmp", "the first process's save in progress");
    const std::vector<std::string> before = Names(folder);
    FileStorage second(folder.string(), log);
    const std::string outcome = testing::OutcomeOf([&] { second.Open(); });
    EXPECT_EQ(outcome, "plat::IOException: The folder '" + folder.string() +
                           "' is in use by another process (it holds '" + (folder / ".lock").string() + "').");
    // Open must hold the lock before it clears buffers. In the other order it would delete the
    // save that the first process is still writing.
    EXPECT_EQ(Names(folder), before) << "the refused process deletes nothing";
    EXPECT_EQ(FileText(folder / ".profile.nhxhv4k7.taa.tmp"), "the first process's save in progress");

    killChild();
    // The same object is opened again, so a refused Open must leave it fit for another try. This
    // time the buffer belongs to nobody and is cleared, while "profile" stays.
    EXPECT_NO_THROW(second.Open()) << "a killed holder leaves the folder free";
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".lock", "profile"}));
}

TEST_F(FileStorageOpenTest, ClearAndPruneKeepTheLockFileOfAnOpenFolder) {
    FileStorage storage(folder.string(), log);
    storage.Open();
    Put("profile", "p");
    // ".lock" is not in the list of names to keep and still has to survive.
    storage.Prune({"profile"});
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".lock", "profile"}));
    storage.Clear();
    EXPECT_EQ(Names(folder), std::vector<std::string>{".lock"});
    // A new lock on the path finds it busy, so the file there is the one the storage holds.
    // Deleting it would let another process make and lock a new file under the same name.
    EXPECT_EQ(plat::sys::FileLock(folder / FolderLock::FileName).state(), plat::sys::FileLock::State::busy)
        << "the folder is still kept from others";
}

using FileStorageLeftBuffers = FileStorageOpenTest;

TEST_F(FileStorageLeftBuffers, OnlyTheBufferOfAKilledSaveGoesAndThePlayersFilesStay) {
    // A player's files in the data folder, with names of the old buffers' shape.
    const Lines playersFiles = {"document.txt", "notebook.pdf", "pictures.zip", "settings.ini"};
    for (const std::string& name : playersFiles) Put(name, "keep");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A save killed after its buffer reached the disk, before the rename.
        try {
            auto files = std::make_shared<testing::RecordingFileSystem>(folder);
            // Ends the process as the rename is announced. Since _exit runs no destructors and no
            // handlers, the storage gets no chance to remove its buffer, just as with a real kill.
            files->Before = [](const std::string& line) {
                if (line.starts_with("rename ")) ::_exit(0);
            };
            FileStorage storage(folder.string(), common::Log::Null(), files);
            auto data = TextStream("the new profile");
            // Should this return or throw, the child ends with 1 and the parent reports that the
            // save wasn't stopped at its rename.
            storage.WriteTransactional("profile", data);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save was not stopped at its rename";
    const Lines left = Names(folder);
    ASSERT_EQ(left.size(), playersFiles.size() + 1);
    // The buffer comes first in the sorted names because a dot sorts before letters. For the same
    // reason ".lock" goes to the front of the expected list below.
    EXPECT_TRUE(left.front().starts_with(".profile.") && left.front().ends_with(".tmp")) << left.front();

    FileStorage storage(folder.string(), log);
    storage.Open();
    Lines expected = playersFiles;
    expected.insert(expected.begin(), ".lock");
    EXPECT_EQ(Names(folder), expected);
    for (const std::string& name : playersFiles) EXPECT_EQ(FileText(folder / name), "keep") << name;
}

using FolderLockReplaced = FileStorageOpenTest;

// What happens to the lock file while this game runs, and what the game's changes to the folder
// do then: the folder is never shared with another game that took the lock file's path.
TEST_F(FolderLockReplaced, ChangesAreRefusedOnceAnotherFileHoldsTheLockFilesPath) {
    const std::string lockFile = (folder / ".lock").string();
    // Held outside the case's function, so the other lock is still in force while the changes run.
    std::unique_ptr<plat::sys::FileLock> otherGame;
    const std::string refused = "plat::IOException: The lock file '" + lockFile +
                                "' was replaced while the game ran, so another copy of the game may be using the "
                                "folder '" +
                                folder.string() +
                                "'. Nothing more is written there: close the other copies and start the game again.";
    struct Case {
        const char* label;
        std::function<void()> meanwhile;
        bool refused;
    };
    const Case cases[] = {
        {"left alone", [] {}, false},
        // Nobody else can have come: the lock file is made and held again.
        {"removed", [&] { std::filesystem::remove(lockFile); }, false},
        {"removed, another game holds a new one",
         [&] {
             std::filesystem::remove(lockFile);
             otherGame = std::make_unique<plat::sys::FileLock>(lockFile);
         },
         true},
        {"removed, another game came and went",
         [&] {
             std::filesystem::remove(lockFile);
             // The lock is let go as soon as the function returns, but its new file stays. The
             // path now leads to a file this storage never locked, so changes are refused even
             // though nobody holds it any more.
             const plat::sys::FileLock cameAndWent(lockFile);
         },
         true},
        {"replaced by a folder",
         [&] {
             std::filesystem::remove(lockFile);
             std::filesystem::create_directories(lockFile);
         },
         true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        otherGame.reset();
        FileStorage storage(folder.string(), log);
        storage.Open();
        auto old = TextStream("old");
        storage.Write("profile", old);
        c.meanwhile();

        struct Change {
            const char* name;
            std::function<void()> run;
        };
        // The order matters where changes are allowed: both writes leave "profile", Move turns it
        // into "moved", Delete removes that, and Clear and Open find just the lock file. Where
        // they are refused, each one must fail by itself and "profile" keeps "old".
        const Change changes[] = {
            {"Write",
             [&] {
                 auto data = TextStream("new");
                 storage.Write("profile", data);
             }},
            {"WriteTransactional",
             [&] {
                 auto data = TextStream("new");
                 storage.WriteTransactional("profile", data);
             }},
            {"Move", [&] { storage.Move("profile", "moved"); }},
            {"Delete", [&] { storage.Delete("moved"); }},
            {"Clear", [&] { storage.Clear(); }},
            {"Open", [&] { storage.Open(); }},
        };
        for (const Change& change : changes)
            EXPECT_EQ(testing::OutcomeOf(change.run), c.refused ? refused : "ok") << c.label << ": " << change.name;
        if (c.refused) {
            EXPECT_EQ(FileText(folder / "profile"), "old") << c.label;
        } else {
            EXPECT_EQ(Names(folder), Lines{".lock"}) << c.label;
            // For the removed file this shows that it was not just made again but also locked
            // again.
            EXPECT_EQ(plat::sys::FileLock(lockFile).state(), plat::sys::FileLock::State::busy)
                << c.label << ": the folder is still kept from others";
        }
    }
}

TEST_F(FolderLockReplaced, ALockFileThatIsNoRegularFileIsNamedWithWhatToDo) {
    const std::string lockFile = (folder / ".lock").string();
    struct Case {
        const char* label;
        std::function<void()> make;
        std::string kind;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(lockFile); }, "a folder"},
        {"a dangling link", [&] { std::filesystem::create_symlink(folder / "gone", lockFile); }, "a link"},
        {"a link to a file",
         [&] {
             Put("elsewhere", "");
             // The target is an ordinary file, yet the link is refused: what counts is the entry
             // at the path itself, not what it leads to.
             std::filesystem::create_symlink(folder / "elsewhere", lockFile);
         },
         "a link"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.make();
        Put(".profile.nhxhv4k7.taa.tmp", "a save in progress, maybe another game's");
        // Taken after the buffer is in place, so the comparison below fails if Open clears
        // leftovers without having the lock, or makes the missing target of the dangling link.
        const Lines before = Names(folder);
        FileStorage storage(folder.string(), log);
        EXPECT_EQ(testing::OutcomeOf([&] { storage.Open(); }),
                  "plat::IOException: The lock file '" + lockFile + "' is " + c.kind +
                      ", so the game cannot keep other copies of itself out of the folder '" + folder.string() +
                      "'. Remove it while no copy of the game runs, then start the game again.")
            << c.label;
        EXPECT_EQ(Names(folder), before) << c.label << ": nothing is deleted";
    }
}

}  // namespace
}  // namespace zarn::tubeway2

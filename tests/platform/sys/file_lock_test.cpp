/*
 * Checks the three states a FileLock can end in: held, busy when another open file has the lock,
 * and read_only when the folder accepts no new lock file. The lock is taken in the constructor and
 * lasts as long as the object, so the tests steer it through scopes, reset and temporaries. Only a
 * missing folder is expected to throw.
 */
#include "platform/sys/file_lock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = plat::sys::fs;
using plat::sys::FileLock;
using State = plat::sys::FileLock::State;

class FileLockTest : public ::testing::Test {
protected:
    zarn::testing::TempFolder temp_;
    // Refers into temp_, so temp_ must stay declared above it: members are initialized in
    // declaration order.
    const std::filesystem::path& dir_ = temp_.path();
};

TEST_F(FileLockTest, ASecondOpenFileIsRefusedUntilTheFirstGoes) {
    const auto path = dir_ / ".lock";
    auto first = std::make_unique<FileLock>(path);
    EXPECT_EQ(first->state(), State::held);
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "the lock file is made";
    {
        FileLock second(path);
        EXPECT_EQ(second.state(), State::busy) << "locks belong to open files, also within one process";
    }
    EXPECT_EQ(first->state(), State::held) << "a refused lock takes nothing from the holder";
    // Destroying the holder releases the lock, so the temporary on the next line can take it.
    first.reset();
    EXPECT_EQ(FileLock(path).state(), State::held);
    EXPECT_THROW(FileLock(dir_ / "missing" / ".lock"), plat::IOException);
}

TEST_F(FileLockTest, AFolderThatTakesNoNewFileIsReadOnlyNotAnError) {
    if (::geteuid() == 0) {
        // Permission bits do not stop root; /sys refuses new files to everyone.
        FileLock lock("/sys/.lock");
        EXPECT_EQ(lock.state(), State::read_only);
        EXPECT_FALSE(fs::exists("/sys/.lock"));
        return;
    }
    const auto bare = dir_ / "bare";
    const auto made = dir_ / "made";
    std::filesystem::create_directories(bare);
    std::filesystem::create_directories(made);
    { FileLock earlier(made / ".lock"); }
    // Without owner_write the folder can be listed and entered, but no entry can be added or
    // removed.
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;
    std::filesystem::permissions(bare, readOnly);
    std::filesystem::permissions(made, readOnly);

    EXPECT_EQ(FileLock(bare / ".lock").state(), State::read_only);
    EXPECT_FALSE(fs::exists(bare / ".lock"));
    EXPECT_EQ(FileLock(made / ".lock").state(), State::held) << "a lock file made earlier is still locked";

    // Write permission has to come back, or the .lock inside made could not be deleted during
    // cleanup.
    std::filesystem::permissions(bare, std::filesystem::perms::owner_all);
    std::filesystem::permissions(made, std::filesystem::perms::owner_all);
}

}  // namespace

/*
 * Exercises FileStream on real files: what each open mode allows, how two streams on one path
 * exclude each other, and which exception a failure raises. Each test gets its own folder, with
 * file_ as a path in it that does not exist yet. Because sharing is enforced even within one
 * process, a stream has to be closed or leave its scope before the same file is opened in a
 * conflicting mode. Contents are often checked through fs::read_all_text, which reads
 * independently of the stream under test.
 */
#include "platform/sys/file_stream.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/errors.hpp"

namespace {

namespace fs = plat::sys::fs;
using plat::sys::FileOpen;
using plat::sys::FileStream;

class FileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random part keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("plat_sys_file_stream_" + fs::random_file_name());
        std::filesystem::create_directories(dir_);
        file_ = dir_ / "data.bin";
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports failure without throwing, so cleanup cannot turn a
        // finished test into an error.
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
};

TEST_F(FileStreamTest, WritesReadsAndSeeksOnDisk) {
    {
        FileStream out(file_, FileOpen::create);
        EXPECT_TRUE(out.can_write());
        EXPECT_FALSE(out.can_read());
        out.write(plat::as_bytes("hello world"));
        EXPECT_EQ(out.position(), 11);
        out.flush_to_disk();
        out.close();
        EXPECT_THROW(out.write(plat::as_bytes("x")), plat::InvalidOperationException);
    }
    FileStream in(file_, FileOpen::read);
    EXPECT_TRUE(in.can_read());
    EXPECT_FALSE(in.can_write());
    EXPECT_EQ(in.length(), 11);
    EXPECT_EQ(in.seek(6, plat::SeekOrigin::Begin), 6);
    const plat::Bytes rest = in.read_to_end();
    EXPECT_EQ(std::string(rest.begin(), rest.end()), "world");
    EXPECT_THROW(in.write(plat::as_bytes("x")), plat::NotSupportedException);
    EXPECT_THROW(in.seek(-1, plat::SeekOrigin::Begin), plat::IOException);

    // create empties what was there.
    in.close();
    // The reader had to be closed first: creating over a file that is being read is refused, as
    // the sharing test shows.
    FileStream again(file_, FileOpen::create);
    EXPECT_EQ(again.length(), 0);
}

TEST_F(FileStreamTest, SharingRefusesWithoutTouchingTheFile) {
    struct Case {
        const char* name;
        FileOpen first;
        FileOpen second;
        bool allowed;
    };
    const Case cases[] = {
        {"two readers", FileOpen::read, FileOpen::read, true},
        {"writer while reading", FileOpen::read, FileOpen::create, false},
        {"reader while writing", FileOpen::create, FileOpen::read, false},
        {"two writers", FileOpen::create, FileOpen::create, false},
        {"appender while reading", FileOpen::read, FileOpen::append, false},
        {"reader while appending", FileOpen::append, FileOpen::read, false},
    };
    for (const Case& c : cases) {
        {
            // Refills the file in every round, because a round whose first stream uses create
            // leaves it empty. The scope closes the writer before the streams under test open.
            FileStream seed(file_, FileOpen::create);
            seed.write(plat::as_bytes("keep me"));
        }
        FileStream first(file_, c.first);
        if (c.allowed) {
            EXPECT_NO_THROW(FileStream(file_, c.second)) << c.name;
        } else {
            try {
                FileStream second(file_, c.second);
                ADD_FAILURE() << c.name << ": expected IOException";
            } catch (const plat::IOException& e) {
                // The message must name the path, so that a user can tell which file was in use.
                EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << c.name << ": " << e.what();
            }
        }
        first.close();
        // A refused writer must not have emptied the file.
        EXPECT_EQ(fs::size(file_), c.first == FileOpen::create ? 0u : 7u) << c.name;
    }
}

TEST_F(FileStreamTest, OpenFailuresNameThePath) {
    const auto missing = dir_ / "absent.bin";
    try {
        FileStream in(missing, FileOpen::read);
        FAIL() << "expected FileNotFoundException";
    } catch (const plat::FileNotFoundException& e) {
        EXPECT_EQ(e.path(), missing.string());
    }
    EXPECT_THROW(FileStream(dir_, FileOpen::read), plat::IOException);
    EXPECT_THROW(FileStream(dir_ / "no" / "folder.bin", FileOpen::create), plat::IOException);
    // The explicit length 3 keeps the NUL inside the string. Passed on as a C string the name
    // would end there and mean the file "a", so it has to be rejected instead.
    EXPECT_THROW(FileStream(std::string("a\0b", 3), FileOpen::read), plat::ArgumentException);
    EXPECT_THROW(plat::sys::sync_folder(dir_ / "no"), plat::IOException);
    EXPECT_NO_THROW(plat::sys::sync_folder(dir_));
}

TEST_F(FileStreamTest, CreateNewNeverReusesAnExistingFile) {
    auto first = FileStream::try_create_new(file_);
    ASSERT_NE(first, nullptr);
    first->write(plat::as_bytes("mine"));
    first->close();

    // A taken name is an expected outcome for try_create_new and gives null, also when a folder
    // holds it. The constructor has no such return value and throws.
    EXPECT_EQ(FileStream::try_create_new(file_), nullptr);
    EXPECT_EQ(FileStream::try_create_new(dir_), nullptr);
    EXPECT_THROW(FileStream(file_, FileOpen::create_new), plat::IOException);
    EXPECT_EQ(fs::read_all_text(file_), "mine");
}

TEST_F(FileStreamTest, AppendKeepsTheFileWritesAtItsEndAndCutsBack) {
    {
        FileStream missing(file_, FileOpen::append);
        EXPECT_EQ(missing.length(), 0) << "a missing file is created";
        missing.write(plat::as_bytes("abc"));
    }
    FileStream file(file_, FileOpen::append);
    EXPECT_TRUE(file.can_read());
    EXPECT_TRUE(file.can_write());
    EXPECT_EQ(file.length(), 3) << "opening keeps what is there";
    std::uint8_t first[2] = {};
    EXPECT_EQ(file.read(first), 2u);
    EXPECT_EQ(std::string(first, first + 2), "ab") << "reading starts at the beginning";
    file.write(plat::as_bytes("def"));
    // The read left off after 2 bytes, yet "def" lands at offset 3. The bytes are visible through
    // a separate read while the stream is still open, so write must have handed them to the system
    // by now.
    EXPECT_EQ(fs::read_all_text(file_), "abcdef") << "a write from the middle still lands at the end";

    file.set_length(3);
    EXPECT_EQ(fs::read_all_text(file_), "abc");
    file.write(plat::as_bytes("xy"));
    EXPECT_EQ(fs::read_all_text(file_), "abcxy") << "after a cut the next write follows the new end";
    EXPECT_THROW(file.set_length(-1), plat::ArgumentOutOfRangeException);
    // Needed before the reader opens, since reading while another stream appends is refused.
    file.close();

    FileStream reader(file_, FileOpen::read);
    EXPECT_THROW(reader.set_length(0), plat::NotSupportedException);
    // Still the 5 bytes of "abcxy": the refused cut changed nothing.
    EXPECT_EQ(reader.length(), 5);
}

}  // namespace

/*
 * Tests the file helpers on a scratch folder: atomic replacement, whole-file reads, change stamps
 * and random file names. Several tests list the folder after an operation, because a leftover temp
 * file would not show in the contents of the target. The stamp test controls time in two ways, by
 * sleeping between writes and by passing stamp a clock value in the future. Missing files are
 * reported differently by function: reads and size throw, remove returns false, and stamp gives an
 * empty optional.
 */
#include "platform/sys/fs.hpp"

#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/errors.hpp"

namespace {

namespace fs = plat::sys::fs;

class FsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("plat_sys_fs_" + fs::random_file_name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // directory_iterator promises no order, so compare this result directly only while the folder
    // holds a single entry.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) out.push_back(entry.path().filename());
        return out;
    }

    std::filesystem::path dir_;
};

TEST_F(FsTest, AtomicWriteReplacesContentsAndLeavesNoTemp) {
    const auto file = dir_ / "save.json";
    // The first text is longer than the second on purpose: overwriting without cutting the file
    // would leave a tail of it behind.
    fs::write_all_atomic(file, std::string_view("first version, longer"));
    fs::write_all_atomic(file, std::string_view("second"));

    EXPECT_EQ(fs::read_all_text(file), "second");
    EXPECT_EQ(fs::size(file), 6u);
    EXPECT_EQ(names(), std::vector<std::string>{"save.json"});
    EXPECT_EQ(fs::list_files(dir_), std::vector<std::filesystem::path>{file});

    // Zero bytes at both ends show that the contents are handled by length and not as a C string.
    const plat::Bytes binary = {0x00, 0xff, 0x10, 0x00};
    fs::write_all_atomic(file, plat::ByteSpan(binary));
    EXPECT_EQ(fs::read_all_bytes(file), binary);
}

TEST_F(FsTest, FailedWriteNamesPathAndLeavesNothingBehind) {
    const auto missing = dir_ / "no_such_folder" / "save.json";
    try {
        fs::write_all_atomic(missing, std::string_view("data"));
        FAIL() << "expected IOException";
    } catch (const plat::IOException& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    // A failed write must not create the missing parent folder as a side effect.
    EXPECT_FALSE(fs::exists(missing.parent_path()));

    // Renaming over a folder fails after the temp is written: the temp must go, the folder stay.
    const auto blocker = dir_ / "taken";
    fs::create_directories(blocker / "inner");
    EXPECT_THROW(fs::write_all_atomic(blocker, std::string_view("data")), plat::IOException);
    EXPECT_TRUE(fs::is_directory(blocker / "inner"));
    EXPECT_EQ(names(), std::vector<std::string>{"taken"});
}

TEST_F(FsTest, ReadingMissingFileThrowsFileNotFoundWithPath) {
    const auto missing = (dir_ / "absent.bin").string();
    // The unary + turns each captureless lambda into a plain function pointer. Without it the
    // three would have different types and could not share one initializer list.
    for (auto read :
         {+[](const std::string& p) { fs::read_all_bytes(p); }, +[](const std::string& p) { fs::read_all_text(p); },
          +[](const std::string& p) { fs::size(p); }}) {
        try {
            read(missing);
            ADD_FAILURE() << "expected FileNotFoundException";
        } catch (const plat::FileNotFoundException& e) {
            EXPECT_EQ(e.path(), missing);
        }
    }
    EXPECT_FALSE(fs::remove(missing));
    EXPECT_THROW(fs::read_all_bytes(dir_), plat::IOException);
}

// A stamp proves a file unchanged only when taken well after its last write; every kind of write
// after it shows, also one that keeps the size (in place, or replacing the file).
TEST_F(FsTest, AStampShowsEveryWriteSinceItWasTaken) {
    const auto file = dir_ / "content.json";
    // Truncates and rewrites the same file, whereas write_all_atomic puts a new one in its place.
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before the caller goes on.
    const auto in_place = [&](const char* text) { std::ofstream(file, std::ios::trunc) << text; };
    // Gives a time one minute ahead, in nanoseconds. Used as the stamp's "now", it makes the last
    // write look long past, so the stamp counts as settled without a real wait.
    const auto later = [] {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<std::int64_t>(now.tv_sec + 60) * 1'000'000'000;
    };
    struct Case {
        const char* what;
        std::function<void()> write;
        bool unchanged;
    };
    const std::vector<Case> cases = {
        {"nothing written", [] {}, true},
        {"rewritten in place, same size", [&] { in_place("[2]"); }, false},
        {"replaced, same text", [&] { fs::write_all_atomic(file, std::string_view("[1]")); }, false},
        {"grown", [&] { in_place("[1, 2]"); }, false},
    };
    for (const Case& c : cases) {
        in_place("[1]");
        // A tick of the file system's clock, so that a write below may not share the stamp's.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::optional<fs::FileStamp> before = fs::stamp(file, later());
        ASSERT_TRUE(before && before->settled) << c.what;
        // Moves the clock on before the write, so that even a rewrite of the same size, "[1]" to
        // "[2]", gets a different time.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        c.write();
        const std::optional<fs::FileStamp> after = fs::stamp(file);
        ASSERT_TRUE(after) << c.what;
        EXPECT_EQ(fs::unchanged_since(*before, *after), c.unchanged) << c.what;
    }

    // Right after a write the times may not have moved yet: such a stamp proves nothing.
    in_place("[1]");
    const std::optional<fs::FileStamp> fresh = fs::stamp(file);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->settled);
    // Even compared with itself an unsettled stamp is not accepted: a write within the same clock
    // tick could leave the times as they are.
    EXPECT_FALSE(fs::unchanged_since(*fresh, *fresh));
    EXPECT_FALSE(fs::stamp(dir_ / "absent.json"));
}

TEST(Fs, RandomFileNameShape) {
    for (int i = 0; i < 50; ++i) {
        const std::string name = fs::random_file_name();
        // Eight characters, a dot at index 8 and three more make 12.
        ASSERT_EQ(name.size(), 12u) << name;
        for (std::size_t j = 0; j < name.size(); ++j) {
            const char c = name[j];
            if (j == 8) {
                EXPECT_EQ(c, '.') << name;
            } else {
                EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << name;
            }
        }
        EXPECT_TRUE(fs::is_random_file_name(name)) << name;
    }
    EXPECT_NE(fs::random_file_name(), fs::random_file_name());

    // Names that only look alike are someone else's files.
    for (const char* other : {"nhxhv4k7.taa.bak", "nhxhv4k7.ta", "hxhv4k7.taa", "NHXHV4K7.TAA", "nhxhv4k7_taa",
                              ".hxhv4k7.taa", "nhxhv4k7.ta-", "settings.json", "profile", ""}) {
        EXPECT_FALSE(fs::is_random_file_name(other)) << other;
    }
    // The explicit length 12 keeps the text from ending at the NUL. Size and dot are right, so
    // only the character check can reject this name.
    EXPECT_FALSE(fs::is_random_file_name(std::string_view("nhxhv4k7.t\0a", 12))) << "a NUL inside";
}

}  // namespace

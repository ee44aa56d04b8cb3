/*
 * Reads files through a PackageFiles rooted in a temporary folder, both directly and through a
 * scoped view of a subfolder, and checks which paths are refused.
 */
#include "platform/package/package_files.hpp"

#include <gtest/gtest.h>

#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace plat {
namespace {

TEST(PackageFiles, ReadsFilesOfItsScope) {
    zarn::testing::TempFolder root;
    sys::fs::create_directories(root / "settings");
    sys::fs::write_all_atomic(root / "settings" / "a.json", std::string_view("{}"));
    const PackageFiles package(root.path());
    const PackageFiles settings = package.scoped("settings");
    EXPECT_TRUE(settings.exists("a.json"));
    EXPECT_FALSE(settings.exists("A.json")) << "names are case-sensitive";
    EXPECT_FALSE(package.exists("settings")) << "a folder is not a file";
    EXPECT_EQ(settings.read_all_text("a.json"), "{}");
    EXPECT_EQ(settings.open("a.json")->read_to_end().size(), 2u);
    // The exception's path is checked too, so it is caught by hand: it holds the name as passed to
    // the scoped view, without "settings/".
    try {
        settings.read_all_text("b.json");
        FAIL();
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.path(), "b.json");
    }
}

TEST(PackageFiles, RefusesPathsThatLeaveThePackage) {
    zarn::testing::TempFolder root;
    const PackageFiles package(root.path());
    // "a/../../b" enters a, returns, then climbs one above the root.
    for (const char* bad : {"../secret", "/etc/passwd", "a/../../b", ""}) {
        EXPECT_THROW(package.exists(bad), ArgumentException) << bad;
        EXPECT_THROW(package.read_all_bytes(bad), ArgumentException) << bad;
    }
    // The explicit length keeps the zero byte, where a plain literal would end.
    EXPECT_THROW(package.exists(std::string_view("a\0b", 3)), ArgumentException);
}

}  // namespace
}  // namespace plat

/*
 * Checks how storage keys and folder names become path strings. Filename() works on one name and
 * swaps characters one for one, while Join() works on a list of parts and tidies their slashes.
 * The FileStorage tests cover keys, which must end as one name directly in the folder, and the
 * factory test covers folder paths, which may nest.
 */
#include "meta/storage/paths.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/storage/file_storage.hpp"
#include "meta/storage/file_storage_factory.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::string_literals;

// The s suffix keeps the NUL inside the expected strings; a plain literal would end at it and
// compare as empty.
TEST(Paths, InvalidCharactersAreThePlatformsLists) {
    EXPECT_EQ(std::string(Paths::InvalidPathCharacters().begin(), Paths::InvalidPathCharacters().end()), "\0"s);
    EXPECT_EQ(std::string(Paths::InvalidFileCharacters().begin(), Paths::InvalidFileCharacters().end()), "\0/"s);
}

TEST(Paths, FilenameReplacesEachInvalidCharacterOnly) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // The length never changes: "a//b/" has three slashes and gives "a__b_", with no merging of
    // neighbours. A backslash is not in the list, so it stays.
    const Case cases[] = {
        {"a/b", "a_b"},
        {"a//b/", "a__b_"},
        {"x\0y\0"s, "x_y_"},
        {" spaced . name ", " spaced . name "},
        {"back\\slash", "back\\slash"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Paths::Filename(c.name), c.expected) << "name: " << c.name;
}

TEST(Paths, JoinNormalisesEveryPart) {
    struct Case {
        const char* label;
        std::vector<std::string> parts;
        std::string expected;
    };
    // Only the first part keeps a leading slash: "/root/" and "/x/" give "/root/x". A lone "/" is
    // trimmed to nothing, and the separator before "x" then supplies the slash.
    const Case cases[] = {
        {"slashes around parts", {"/root/", "/x/"}, "/root/x"},
        {"backslash becomes slash", {"C:\\data\\", "\\sub"}, "C:/data/sub"},
        {"repeated slashes trimmed", {"root///", "///x///"}, "root/x"},
        {"empty part keeps its segment", {"a", "", "b"}, "a//b"},
        {"lone slash first", {"/", "x"}, "/x"},
        {"nested part kept whole", {"root", "client/manifest"}, "root/client/manifest"},
        {"NUL in a path", {"ro\0ot"s, "x"}, "ro_ot/x"},
        {"single part", {"root/"}, "root"},
        {"no parts", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Paths::Join(std::span<const std::string>(c.parts)), c.expected) << c.label;
}

TEST(Paths, KeysMapToFilesDirectlyInTheFolder) {
    EXPECT_EQ(FileStorage::FilepathFromKey("/data/profile/", "a/b"), "/data/profile/a_b");
    // The slash turns into "_", so ".._up" is an ordinary file name and no step to the parent.
    EXPECT_EQ(FileStorage::FilepathFromKey("/data", "../up"), "/data/.._up");
    EXPECT_EQ(FileStorage::FilepathFromKey("/data", "k\0ey"s), "/data/k_ey");
    EXPECT_EQ(FileStorage::FilenamesFromKeys({}), std::vector<std::string>{});
    EXPECT_EQ(FileStorage::FilenamesFromKeys({"a/b", "c"}), (std::vector<std::string>{"a_b", "c"}));
    EXPECT_EQ(FileStorage::DirectoryFromFilename("/data/profile/a_b"), "/data/profile");
    EXPECT_EQ(FileStorage::DirectoryFromFilename("/top"), "/");
    EXPECT_EQ(FileStorage::DirectoryFromFilename("plain"), "");
}

// Filename() leaves a backslash alone but Join() turns it into a slash, so "..\secret" under
// "/data" would become "/data/../secret". Such keys have to throw before they are joined.
TEST(Paths, KeysThatCouldLeaveTheFolderAreRefused) {
    const std::string refused[] = {"", ".", "..", "..\\secret", "a\\b", "\\", "..\\..\\etc\\passwd", "\\.."};
    for (const std::string& key : refused) {
        EXPECT_THROW(FileStorage::FilenameFromKey(key), plat::ArgumentException) << "key: " << key;
        // One bad key fails the whole list, even after a good one.
        EXPECT_THROW(FileStorage::FilenamesFromKeys({"fine", key}), plat::ArgumentException) << "key: " << key;
    }
}

TEST(Paths, FactoryFolderIsTheRootJoinedWithThePaths) {
    // A slash inside a folder path makes a nested folder, whereas in a key it becomes "_".
    EXPECT_EQ(FileStorageFactory::FolderFor("/data/", {"client/manifest"}), "/data/client/manifest");
    EXPECT_EQ(FileStorageFactory::FolderFor("/data", {"/a/", "b"}), "/data/a/b");
    EXPECT_EQ(FileStorageFactory::FolderFor("/data", {}), "/data");
}

}  // namespace
}  // namespace zarn::tubeway2

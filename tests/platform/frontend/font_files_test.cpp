/*
 * Builds a small font tree in a temporary folder and checks in one table which path find_font_file
 * gives for a name, or that it gives nullopt.
 */
#include "platform/frontend/sdl2/font_files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace plat::sdl2 {
namespace {

TEST(FontFiles, AFontAssetsFileIsFoundAsGivenElseByItsNameInTheFontFolders) {
    zarn::testing::TempFolder folder;
    const std::filesystem::path nested = folder / "truetype/noto/NotoSansArabic-Regular.ttf";
    const std::filesystem::path loose = folder / "Loose.ttf";
    std::filesystem::create_directories(nested.parent_path());
    // The stream is a temporary, so the file is closed and complete when the statement ends.
    std::ofstream(nested) << "font";
    std::ofstream(loose) << "font";
    std::filesystem::create_directories(folder / "Empty.ttf");  // a folder of that name is no font
    // The first folder does not exist, so the search must pass over it to reach the second.
    // NotoSansArabic lies two levels below that one and is found only by descending.
    const std::vector<std::filesystem::path> folders{folder / "missing", folder.path()};
    const struct {
        const char* what;
        std::string name;
        std::optional<std::filesystem::path> found;
    } cases[] = {
        {"a path that exists", loose.string(), loose},
        {"a bare file name, searched through the folders", "NotoSansArabic-Regular.ttf", nested},
        {"a path from another machine, by its file name", "/usr/share/fonts/x/NotoSansArabic-Regular.ttf", nested},
        {"not installed", "Missing.ttf", std::nullopt},
        {"a folder by the name", "Empty.ttf", std::nullopt},
        {"no name", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(find_font_file(c.name, folders), c.found);
    }
}

}  // namespace
}  // namespace plat::sdl2

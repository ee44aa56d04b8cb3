// The game executable on content it must refuse at load: a value that could only leave it stuck,
// and templates that would make more objects than memory holds. It ends non-zero, saying which
// file and object, instead of stalling or running out of memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "app/dasher_process.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

// Replaces the one occurrence of what in the file.
void Replace(const fs::path& file, const std::string& what, const std::string& with) {
    std::string text = Read(file);
    const auto at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    ASSERT_EQ(text.find(what, at + 1), std::string::npos) << what;
    Write(file, text.replace(at, what.size(), with));
}

// Without its continue button the run-over screen could never be left: the Run state's load fails
// naming it, and the road ends there.
TEST(ContentLoadErrors, DasherEndsTheRoadNamingTheScreenInsteadOfStayingInRunOver) {
    zarn::testing::TempFolder content, data;
    fs::copy(ZARN_SOURCE_DIR "/content", content.path(), fs::copy_options::recursive);
    const fs::path screen = content / "catalog/game/ui/screen_run_over.json";
    const std::string text = Read(screen);
    const std::string without = std::regex_replace(text, std::regex(R"(,\s*"_continueButton"\s*:\s*\{[^}]*\})"), "");
    ASSERT_NE(without, text);
    Write(screen, without);
    const zarn::testing::DasherResult r = zarn::testing::RunDasher(
        "--script " ZARN_SOURCE_DIR "/app/scripts/main-road --seed 7 --fps 60 --network none --content " +
        content.path().string() + " --data " + data.path().string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Could not switch to state Run"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("from catalog/game/ui/screen_run_over.json failed: ScreenRunOver.root.components[0]: "
                            "ScreenRunOver on 'ScreenRunOver': its required reference _continueButton is not set"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Transition from Run to RunOver"), std::string::npos) << r.output;
}

// The 4-wide, 12-deep chain of tests/fixtures/content/template_expansion_limit under the first
// scene: refused by its count, before one object of it is made.
TEST(TemplateExpansionLimit, DasherRefusesTheChainBeforeBuildingIt) {
    zarn::testing::TempFolder content, data;
    fs::copy(ZARN_SOURCE_DIR "/content", content.path(), fs::copy_options::recursive);
    fs::copy_file(ZARN_SOURCE_DIR "/tests/fixtures/content/template_expansion_limit/catalog/chain.json",
                  content / "catalog/chain.json");
    Replace(content / "scenes/first_scene.json", R"("roots": [)",
            R"("roots": [ { "template": "c4a10000000000000000000000000000" },)");
    const zarn::testing::DasherResult r = zarn::testing::RunDasher(
        "--frames 60 --network none --content " + content.path().string() + " --data " + data.path().string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Could not load the first scene"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("from scenes/first_scene.json failed: First.roots[0]: the scene's root 0 would make "
                            "22369621 objects, more than the limit of 100000 for one instance "
                            "(\"maxObjectsPerInstance\" in package/engine.json): the template 'Chain_3' alone makes "
                            "349525; it is not built"),
              std::string::npos)
        << r.output;
}

}  // namespace

/*
 * Checks that CheckFontFallbackMaps accepts settings whose font maps are absent, empty or correct,
 * and reports exactly one problem for each faulty example. FontMapContent writes a catalog into a
 * temporary folder, Settings writes the settings file beside it, and Problems runs the check over
 * the folder and returns the messages as text. Each test keeps one folder for its cases, so a case
 * replaces the settings of the one before.
 */
#include "localization/fonts/font_fallback_maps_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace zarn::localization {
namespace {

// A content folder whose catalog has one asset of each font map's type, and a font.
class FontMapContent {
public:
    // An ofstream creates no directories and fails without throwing, so both folders have to exist
    // before anything is written.
    FontMapContent() {
        std::filesystem::create_directories(_root / "catalog");
        std::filesystem::create_directories(_root / "package/settings");
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // check reads it.
        std::ofstream(_root / "catalog/fonts.json") << R"([
  {"guid": "f0000000000000000000000000000b01", "type": "FontAsset", "address": "font_arabic", "data": {}},
  {"guid": "f0000000000000000000000000000c01", "type": "LocalizationCultureFontFallbacks", "address": "fonts_ar",
   "data": {}},
  {"guid": "f0000000000000000000000000000d01", "type": "LocalizationGlobalCultureFontFallbacks",
   "address": "global_fonts_ar", "data": {}}])";
    }
    // Opening truncates the file, so nothing of a longer earlier text remains. Until the first
    // call the file does not exist.
    void Settings(const std::string& text) { std::ofstream(_root / "package/settings/zarn.localization.json") << text; }

    // Runs the check afresh on each call. The harness is built without this folder, so the check
    // learns of it through the path argument.
    std::vector<std::string> Problems() {
        std::vector<std::string> out;
        for (const plat::ContentProblem& p : CheckFontFallbackMaps(_harness.engine(), _root.path()))
            out.push_back(p.to_string());
        return out;
    }

private:
    zarn::testing::TempFolder _root;
    plat::testing::EngineHarness _harness;
};

constexpr const char* kFile = "package/settings/zarn.localization.json: ";

TEST(FontFallbackMapsCheck, PassesAnAbsentFileAndMapsOfLowerCaseAddressesOfTheirTypes) {
    FontMapContent content;
    // Has to come before the first Settings call, as nothing deletes the file afterwards.
    EXPECT_TRUE(content.Problems().empty()) << "no settings file";
    for (
        const char* settings :
        {"{}", R"({"PluralDelimiter": ";", "FontFallbacksByLanguage": {}, "GlobalFontFallbacksByLanguage": null})",
         R"({"FontFallbacksByLanguage": {"ar": "fonts_ar"}, "GlobalFontFallbacksByLanguage": {"ar": "global_fonts_ar"}})"}) {
        SCOPED_TRACE(settings);
        content.Settings(settings);
        // Comparing with an empty vector, rather than calling empty(), prints the unexpected
        // messages on failure.
        EXPECT_EQ(content.Problems(), std::vector<std::string>{});
    }
}

// Each case breaks one rule. The guid case names an asset that exists, but a guid is not an
// address, so it gets the same message as the unknown fonts_xx.
TEST(FontFallbackMapsCheck, RejectsEntriesThatAreNotLowerCaseOrNameNoAssetOfTheMapsType) {
    const struct {
        const char* settings;
        std::string problem;
    } cases[] = {
        {R"({"FontFallbacksByLanguage": {"AR": "fonts_ar"}})",
         "FontFallbacksByLanguage.AR: the language 'AR' is not lower-case"},
        {R"({"GlobalFontFallbacksByLanguage": {"ar": "Global_Fonts_AR"}})",
         "GlobalFontFallbacksByLanguage.ar: the address 'Global_Fonts_AR' is not lower-case"},
        {R"({"FontFallbacksByLanguage": {"ar": "fonts_xx"}})",
         "FontFallbacksByLanguage.ar: no asset has the address 'fonts_xx'"},
        {R"({"FontFallbacksByLanguage": {"ar": "f0000000000000000000000000000c01"}})",
         "FontFallbacksByLanguage.ar: no asset has the address 'f0000000000000000000000000000c01'"},
        {R"({"FontFallbacksByLanguage": {"ar": "global_fonts_ar"}})",
         "FontFallbacksByLanguage.ar: the address 'global_fonts_ar' is a LocalizationGlobalCultureFontFallbacks "
         "(catalog/fonts.json), not a LocalizationCultureFontFallbacks"},
        {R"({"GlobalFontFallbacksByLanguage": {"ar": "font_arabic"}})",
         "GlobalFontFallbacksByLanguage.ar: the address 'font_arabic' is a FontAsset (catalog/fonts.json), not a "
         "LocalizationGlobalCultureFontFallbacks"},
        {R"({"FontFallbacksByLanguage": {"ar": 3}})", "FontFallbacksByLanguage.ar: expected a catalog address"},
        {R"({"FontFallbacksByLanguage": ["ar"]})",
         "FontFallbacksByLanguage: expected a map of languages to catalog addresses"},
        {R"({"FontFallbacksByLanguage": )", "$: cannot read the settings: "},
    };
    FontMapContent content;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        content.Settings(c.settings);
        const std::vector<std::string> problems = content.Problems();
        // Also shows that one fault is not reported twice: 'Global_Fonts_AR' matches no address
        // exactly, yet only its letter case is named. It guards problems[0] below as well.
        ASSERT_EQ(problems.size(), 1u);
        // rfind from position 0 returns 0 only when the message starts with the expected text. The
        // last case needs this, because the reader's own error text follows "cannot read the
        // settings: ".
        EXPECT_EQ(problems[0].rfind(kFile + c.problem, 0), 0u) << problems[0];
    }
}

}  // namespace
}  // namespace zarn::localization

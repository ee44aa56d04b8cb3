// The shipped fonts: the default font of the text settings and the fonts "ar" installs.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/log/logs.hpp"
#include "localization/fonts/catalog_culture_font_loader.hpp"
#include "localization/fonts/catalog_global_culture_font_loader.hpp"
#include "localization/fonts/register_font_types.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"

namespace zarn::localization {
namespace {

// The addresses the shipped "zarn.localization" settings map "ar" to.
constexpr const char* kCultureFontsAr = "localization_culture_fonts_ar";
// The test hands these addresses to the loaders itself instead of reading the settings, so a
// change of address there has to be repeated here.
constexpr const char* kGlobalCultureFontsAr = "localization_global_culture_fonts_ar";

// A null font yields "(none)", so a comparison fails with a readable name instead of a null
// dereference.
std::string NameOf(const plat::FontAsset* font) { return font ? font->name() : "(none)"; }

TEST(ShippedFonts, TheDefaultFontIsDejaVuSansAndArabicAddsNotoSansArabic) {
    plat::testing::HarnessOptions options;
    // Uses the content in the source tree, so the names and paths below have to change along with
    // the shipped fonts.
    options.content_root = std::filesystem::path(ZARN_SOURCE_DIR) / "content";
    options.register_types = [](plat::TypeRegistry& registry) {
        plat::register_render_types(registry);
        register_font_types(registry);
    };
    plat::testing::EngineHarness harness(options);
    // Has to exist before the loaders run, for the error count at the end.
    plat::testing::LogCapture log;
    plat::TextSettings& settings = plat::text_settings(harness.engine());
    ASSERT_NE(settings.default_font_asset, nullptr);
    plat::FontAsset& sans = *settings.default_font_asset;
    EXPECT_EQ(sans.name(), "DejaVuSans");
    EXPECT_EQ(sans.source_font_file, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Empty at the start, so the single entry found later must come from the global loader.
    EXPECT_TRUE(settings.fallback_font_assets.empty());

    CatalogGlobalCultureFontLoader global(common::Logs::Localization(), {{"ar", kGlobalCultureFontsAr}});
    CatalogCultureFontLoader perFont(common::Logs::Localization(), {{"ar", kCultureFontsAr}});
    global.LoadFonts(plat::text::find_culture("ar"));
    perFont.LoadFonts(plat::text::find_culture("ar"));
    ASSERT_EQ(settings.fallback_font_assets.size(), 1u);
    EXPECT_EQ(NameOf(settings.fallback_font_assets[0]), "NotoSansArabic");
    EXPECT_EQ(settings.fallback_font_assets[0]->source_font_file,
              "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf");
    ASSERT_EQ(sans.fallback_font_assets.size(), 1u);
    // The per-font list holds a clone, a different object from the NotoSansArabic in the global
    // list.
    EXPECT_EQ(NameOf(sans.fallback_font_assets[0]), "NotoSansArabic(Clone)");

    // Neither map has an "en" entry; loading such a culture must take out what "ar" put in.
    global.LoadFonts(plat::text::find_culture("en"));
    perFont.LoadFonts(plat::text::find_culture("en"));
    EXPECT_TRUE(settings.fallback_font_assets.empty());
    EXPECT_TRUE(sans.fallback_font_assets.empty());
    // Font loaders may report trouble in the log rather than to the caller, so a quiet log is part
    // of the result.
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 0u);
}

}  // namespace
}  // namespace zarn::localization

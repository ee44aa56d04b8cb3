// Fonts as assets and the text settings of an engine.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"
#include "support/temp_folder.hpp"

namespace plat {
namespace {

// Passed to the harness as its registration callback. The catalog below holds a Material as well
// as fonts, so the render types are needed along with the text types.
void RegisterTypes(TypeRegistry& registry) {
    register_render_types(registry);
    register_text_types(registry);
}

// A content folder with two fonts, the first falling back on the second, and text settings
// that name them.
class FontContent {
public:
    // Each output stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before a harness opens the folder. The directories must come first, because
    // opening a stream does not create them.
    FontContent() {
        std::filesystem::create_directories(_root / "catalog");
        std::filesystem::create_directories(_root / "resources");
        // The entries refer to each other by guid. "Sans" names its fallback, which ends in f03,
        // before that entry appears, so references must resolve whatever the order in the file.
        // Only "Sans" has an address to load it by.
        std::ofstream(_root / "catalog" / "fonts.json") << R"([
  {"guid": "00000000000000000000000000000f01", "type": "Material", "name": "Sans Material",
   "data": {"shader": "Text/Distance Field"}},
  {"guid": "00000000000000000000000000000f02", "address": "font_sans", "type": "FontAsset", "name": "Sans",
   "data": {"material": {"asset": "00000000000000000000000000000f01"},
            "fallbackFontAssets": [{"asset": "00000000000000000000000000000f03"}],
            "sourceFontFile": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
  {"guid": "00000000000000000000000000000f03", "type": "FontAsset", "name": "Arabic", "data": {}}
])";
        std::ofstream(_root / "resources" / "TextSettings.asset.json") << R"({"type": "TextSettings",
  "data": {"defaultFontAsset": {"asset": "00000000000000000000000000000f02"},
           "fallbackFontAssets": [{"asset": "00000000000000000000000000000f03"}]}})";
    }
    // Hands out the folder's path, not its ownership, so the FontContent must outlive each harness
    // made from these options. The tests declare it first, which makes it the last to be
    // destroyed.
    testing::HarnessOptions Options() const {
        testing::HarnessOptions options;
        options.content_root = _root.path();
        options.register_types = RegisterTypes;
        return options;
    }

private:
    zarn::testing::TempFolder _root;
};

TEST(FontAsset, LoadsItsMaterialFallbacksAndFileAndMakesCopiesThatCanGo) {
    const FontContent content;
    testing::EngineHarness harness(content.Options());
    // Loading the one address must bring in the material and the fallback font as well, since
    // nothing else here asks for them. A failed load yields a null pointer and leaves its reason
    // in the handle, which the assertion prints.
    auto sans = harness.catalog().load<FontAsset>(AssetKey("font_sans"));
    const FontAsset* font = sans.wait_for_completion();
    ASSERT_NE(font, nullptr) << sans.error();
    ASSERT_NE(font->material, nullptr);
    EXPECT_EQ(font->material->shader, "Text/Distance Field");
    ASSERT_EQ(font->fallback_font_assets.size(), 1u);
    EXPECT_EQ(font->fallback_font_assets[0]->name(), "Arabic");
    EXPECT_EQ(font->source_font_file, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_FALSE(font->is_copy());

    // The count belongs to the class, not to this font, so the checks compare against its value at
    // the start instead of assuming zero.
    const std::size_t before = FontAsset::live_copies();
    {
        std::unique_ptr<FontAsset> copy = font->instantiate();
        EXPECT_EQ(copy->name(), "Sans(Clone)");
        EXPECT_TRUE(copy->is_copy());
        EXPECT_EQ(copy->material, font->material) << "a copy draws with the same material";
        EXPECT_EQ(copy->fallback_font_assets, font->fallback_font_assets);
        EXPECT_EQ(copy->source_font_file, font->source_font_file);
        EXPECT_EQ(FontAsset::live_copies(), before + 1);
        // The copy shares the fonts its list points to but owns the list itself. Emptying it must
        // leave the original with its one entry.
        copy->fallback_font_assets.clear();
        EXPECT_EQ(font->fallback_font_assets.size(), 1u) << "the copy's list is its own";
    }
    EXPECT_EQ(FontAsset::live_copies(), before) << "a destroyed copy is gone";
}

TEST(TextSettings, AreTheContentsResourceOncePerEngineOrEmptySettings) {
    const FontContent content;
    {
        testing::EngineHarness harness(content.Options());
        // The settings come back as a mutable reference to one object for the current engine. The
        // clear() further down therefore shows in the next call, but is gone in the second block,
        // where a new engine reads the file again.
        TextSettings& settings = current_text_settings();
        EXPECT_EQ(&settings, &text_settings(harness.engine())) << "one per engine";
        ASSERT_NE(settings.default_font_asset, nullptr);
        EXPECT_EQ(settings.default_font_asset->name(), "Sans");
        ASSERT_EQ(settings.fallback_font_assets.size(), 1u);
        EXPECT_EQ(settings.fallback_font_assets[0]->name(), "Arabic");
        settings.fallback_font_assets.clear();
        EXPECT_TRUE(current_text_settings().fallback_font_assets.empty()) << "changes last with the engine";
    }
    {
        testing::EngineHarness harness(content.Options());
        EXPECT_EQ(current_text_settings().fallback_font_assets.size(), 1u) << "a new engine reads the resource anew";
    }
    // No content root is given here, so there is no settings resource to read. The empty object
    // must still be stored for the engine: if each call built a fresh one, the null entry pushed
    // below would be lost and the size would be 0.
    testing::EngineHarness bare;
    TextSettings& empty = current_text_settings();
    EXPECT_EQ(empty.default_font_asset, nullptr);
    EXPECT_TRUE(empty.fallback_font_assets.empty());
    empty.fallback_font_assets.push_back(nullptr);
    EXPECT_EQ(current_text_settings().fallback_font_assets.size(), 1u) << "kept like a resource";
}

}  // namespace
}  // namespace plat

// The bundle font loaders on fixture bundles in a package folder, in both forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/fonts/font_content.hpp"
#include "localization/fonts/streaming_assets_fallback_font_loader.hpp"
#include "localization/fonts/streaming_assets_font_loader.hpp"
#include "platform/render/material.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::localization {
namespace {

using testing::FontContent;
using Names = FontContent::Names;
using Map = FontContent::Map;
using Mode = FontContent::Form;

// "ar.bundle": two fonts; "he.bundle": culture fonts (the catalog's Sans falls back on the
// bundle's Hebrew) and that font; "broken.bundle" is no bundle; "nofonts.bundle" holds a material.
// The cultures "ru" (a file the package lacks), "fa" (a file outside the package), "ur" and "ps"
// map to what cannot load.
class BundleFontLoaderTest : public ::testing::TestWithParam<Mode> {
protected:
    BundleFontLoaderTest() {
        // An output stream does not create directories, so this must come before the first Write.
        std::filesystem::create_directories(_folder / "package");
        // A material sits between the two fonts. The global list must skip it and keep the fonts
        // in file order, Regular before Bold.
        Write("package/ar.bundle", R"([
  {"guid": "e0000000000000000000000000000001", "type": "FontAsset", "name": "Arabic Regular", "data": {}},
  {"guid": "e0000000000000000000000000000002", "type": "Material", "name": "Arabic Material", "data": {}},
  {"guid": "e0000000000000000000000000000003", "type": "FontAsset", "name": "Arabic Bold",
   "data": {"material": {"asset": "e0000000000000000000000000000002"}}}])");
        Write("package/he.bundle", R"([
  {"guid": "e0000000000000000000000000000011", "type": "LocalizationCultureFontFallbacks", "name": "Hebrew Fonts",
   "data": {"CultureFonts": [{"BaseFont": {"asset": "f0000000000000000000000000000b01"},
                              "FallbackFonts": [{"asset": "e0000000000000000000000000000012"}]}]}},
  {"guid": "e0000000000000000000000000000012", "type": "FontAsset", "name": "Hebrew Bundled", "data": {}}])");
        // Cut off in the middle of an object, so it cannot be parsed.
        Write("package/broken.bundle", "{\"guid\": ");
        Write("package/nofonts.bundle",
              R"([{"guid": "e0000000000000000000000000000021", "type": "Material", "name": "Lonely", "data": {}}])");
        // This file really exists beside the package folder, so the path ../ar.bundle leads to
        // something on disk, and the refusal for "fa" has to come from the path leaving the
        // package and not from a missing file.
        Write("ar.bundle", "[]");
    }

    // The stream is a temporary, so the file is flushed and closed before the next statement reads
    // or writes anything.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }

    template <class Loader>
    std::unique_ptr<Loader> Make() {
        // The file on disk is he.bundle while the map says He.Bundle, so every load of "he" also
        // covers an entry written in another case.
        return std::make_unique<Loader>(plat::PackageFiles(_folder / "package"), common::Logs::Localization(),
                                        Map{{"ar", "ar.bundle"},
                                            {"he", "He.Bundle"},
                                            {"ru", "missing.bundle"},
                                            {"fa", "../ar.bundle"},
                                            {"ur", "broken.bundle"},
                                            {"ps", "nofonts.bundle"}});
    }

    // GetParam() picks the synchronous or the asynchronous form, so one test body covers both.
    void Load(IFontLoader& loader, const char* culture) { _content.Load(GetParam(), loader, culture); }

    Names SansFallbacks() { return FontContent::NamesOf(_content.Sans().fallback_font_assets); }
    Names Global() { return FontContent::NamesOf(_content.GlobalFallbacks()); }

    zarn::testing::TempFolder _folder;
    FontContent _content;
    plat::testing::LogCapture _log;
};

TEST_P(BundleFontLoaderTest, GlobalFontsGoInInBundleOrderAndOutWithTheirBundle) {
    auto loader = Make<StreamingAssetsFontLoader>();
    // Only the asynchronous form can be observed half done: after one frame the task is still
    // pending and the global list is untouched, so fonts are never listed before they are built.
    if (GetParam() == Mode::Async) {
        plat::async::Task<> pending = loader->LoadFontsAsync(FontContent::Culture("ar"), {});
        _content.Harness().frame();
        EXPECT_FALSE(pending.is_done()) << "the bundle's fonts are built a frame after the bundle";
        EXPECT_EQ(Global(), (Names{"Symbols"}));
        ASSERT_TRUE(_content.Harness().complete(pending));
    } else {
        Load(*loader, "ar");
    }
    EXPECT_EQ(Global(), (Names{"Symbols", "Arabic Regular", "Arabic Bold"}));
    // Index 2 is Arabic Bold. Its material in the bundle names no shader, so this value has to be
    // set while the font is prepared.
    EXPECT_EQ(_content.GlobalFallbacks()[2]->material->shader, "Text/Distance Field") << "the default font's shader";
    // A weak pointer, so the test does not keep the bundle alive itself; once it expires, the
    // loader has dropped the last reference.
    std::weak_ptr<plat::AssetBundle> bundle = loader->Current()->Bundle;

    // A bundle file that is absent counts as a culture without fonts: the old fonts go out,
    // Current() becomes null and no error is logged. A bundle that is present but fails to load
    // keeps the old fonts instead.
    Load(*loader, "ru");
    EXPECT_TRUE(_log.contains("Missing assetbundle with filename: missing.bundle found for: ru"));
    EXPECT_EQ(Global(), (Names{"Symbols"}));
    EXPECT_EQ(loader->Current(), nullptr);
    EXPECT_TRUE(bundle.expired()) << "the bundle is unloaded with its fonts";
    EXPECT_EQ(_log.count(plat::LogSeverity::Error), 0u);
}

TEST_P(BundleFontLoaderTest, BaseFontsFallBackOnTheBundlesFontsThemselvesUntilTheCultureGoes) {
    auto loader = Make<StreamingAssetsFallbackFontLoader>();
    Load(*loader, "he");
    // The culture's list replaces the authored one, so Symbols is gone from Sans until the culture
    // changes.
    EXPECT_EQ(SansFallbacks(), (Names{"Hebrew Bundled"}));
    // The font from the bundle is installed as it is, where the catalog's per-font loader installs
    // copies.
    EXPECT_FALSE(_content.Sans().fallback_font_assets[0]->is_copy());
    Load(*loader, "he");
    EXPECT_EQ(SansFallbacks(), (Names{"Hebrew Bundled"})) << "installed once";

    Load(*loader, "ru");
    EXPECT_TRUE(_log.contains("Missing assetbundle with filename: missing.bundle found for: ru"));
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"})) << "the authored fallback list comes back";
    EXPECT_EQ(loader->Current(), nullptr);
    EXPECT_EQ(_log.count(plat::LogSeverity::Error), 0u);
}

TEST_P(BundleFontLoaderTest, ABundleThatCannotLoadKeepsTheOldFonts) {
    const struct {
        const char* culture;
        const char* error;
        std::size_t errors;  // of both loaders
    } cases[] = {
        {"fa", "leaves the package", 2},
        {"ur", "Failed loading assetbundle from: broken.bundle", 4},  // and the bundle's own "Not an asset bundle"
        {"ps", "No font assets loaded from assetbundle: nofonts.bundle", 2},
    };
    auto global = Make<StreamingAssetsFontLoader>();
    auto perFont = Make<StreamingAssetsFallbackFontLoader>();
    // Both loaders need fonts in place first; otherwise keeping the old fonts would look the same
    // as installing none.
    Load(*global, "ar");
    Load(*perFont, "he");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        // Without this, errors from an earlier case would be added to the count checked below.
        _log.clear();
        Load(*global, c.culture);
        Load(*perFont, c.culture);
        EXPECT_EQ(Global(), (Names{"Symbols", "Arabic Regular", "Arabic Bold"}));
        EXPECT_EQ(SansFallbacks(), (Names{"Hebrew Bundled"}));
        EXPECT_EQ(global->Current()->Culture.name, "ar");
        EXPECT_EQ(perFont->Current()->Culture.name, "he");
        EXPECT_EQ(_log.count(plat::LogSeverity::Error), c.errors);
        EXPECT_TRUE(_log.contains(std::string("Error while loading fonts for: ") + c.culture));
        EXPECT_TRUE(_log.contains(c.error)) << c.error;
    }
    // After three failed loads the loader must still know the authored list, so unloading brings
    // Symbols back.
    perFont->Unload();
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"}));
}

// The lambda's result ends each test's name, so a failure shows which form broke.
INSTANTIATE_TEST_SUITE_P(Forms, BundleFontLoaderTest, ::testing::Values(Mode::Sync, Mode::Async),
                         [](const auto& info) { return info.param == Mode::Sync ? "Sync" : "Async"; });

}  // namespace
}  // namespace zarn::localization

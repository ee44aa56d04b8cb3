// The catalog font loaders, each test in both forms: LoadFonts and LoadFontsAsync.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/fonts/catalog_culture_font_loader.hpp"
#include "localization/fonts/catalog_global_culture_font_loader.hpp"
#include "localization/fonts/font_content.hpp"
#include "platform/render/material.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::localization {
namespace {

using testing::FontContent;
using Names = FontContent::Names;
using Map = FontContent::Map;
using Mode = FontContent::Form;

class CatalogFontLoaderTest : public ::testing::TestWithParam<Mode> {
protected:
    void Load(IFontLoader& loader, const char* culture) { _content.Load(GetParam(), loader, culture); }
    // Both loaders as the localization system builds them, on the same maps.
    void LoadBoth(const char* culture) {
        Load(*_global, culture);
        Load(*_perFont, culture);
    }
    Names SansFallbacks() { return FontContent::NamesOf(_content.Sans().fallback_font_assets); }
    Names Global() { return FontContent::NamesOf(_content.GlobalFallbacks()); }

    // Declared before the loaders and so destroyed after them: a per-font loader puts the authored
    // lists back into these fonts when it is destroyed.
    FontContent _content;
    plat::testing::LogCapture _log;
    std::unique_ptr<CatalogGlobalCultureFontLoader> _global = std::make_unique<CatalogGlobalCultureFontLoader>(
        common::Logs::Localization(), Map{{"ar", "global_fonts_ar"}, {"he", "global_fonts_he"}});
    // "fa" leads to a culture asset without fonts, which is a different case from a culture that
    // has no entry, such as "ru" or "en".
    std::unique_ptr<CatalogCultureFontLoader> _perFont = std::make_unique<CatalogCultureFontLoader>(
        common::Logs::Localization(), Map{{"ar", "fonts_ar"}, {"he", "fonts_he"}, {"fa", "fonts_empty"}});
};

TEST_P(CatalogFontLoaderTest, InstallsACultureOnceWhateverTheCaseOfItsMapEntry) {
    // Local loaders replace the fixture's, because here both the culture key and the address are
    // written in a different case from the fixture's maps.
    CatalogCultureFontLoader perFont(common::Logs::Localization(), Map{{"AR", "Fonts_AR"}});
    CatalogGlobalCultureFontLoader global(common::Logs::Localization(), Map{{"Ar", "GLOBAL_FONTS_AR"}});
    // The second pass asks for the culture that is already installed. Installing it again would
    // make the global list Symbols, Arabic, Arabic.
    for (int i = 0; i < 2; ++i) {
        Load(global, "ar");
        Load(perFont, "ar");
    }
    EXPECT_EQ(Global(), (Names{"Symbols", "Arabic"}));
    // The two loaders treat Symbols differently: the global list is extended, while the list of a
    // base font is replaced.
    EXPECT_EQ(SansFallbacks(), (Names{"Arabic(Clone)"}));
    ASSERT_NE(perFont.Current(), nullptr);
    EXPECT_EQ(perFont.Current()->Culture.name, "ar");
    EXPECT_TRUE(_content.Sans().fallback_font_assets[0]->is_copy()) << "a base font falls back on copies";
    EXPECT_EQ(_log.count(plat::LogSeverity::Error), 0u);
}

TEST_P(CatalogFontLoaderTest, AnUnmappedCultureTakesTheFontsOutOfEveryList) {
    LoadBoth("ar");
    EXPECT_EQ(Global(), (Names{"Symbols", "Arabic"}));
    EXPECT_EQ(SansFallbacks(), (Names{"Arabic(Clone)"}));
    // "ru" is in neither map. That is not a failure, so the fonts are taken out and not kept, and
    // Current() becomes null in both loaders.
    LoadBoth("ru");
    EXPECT_EQ(Global(), (Names{"Symbols"}));
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"})) << "the authored fallback list comes back";
    EXPECT_EQ(_perFont->Current(), nullptr);
    EXPECT_EQ(_global->Current(), nullptr);
    EXPECT_EQ(_content.Catalog().reference_count(plat::AssetKey("fonts_ar")), 0) << "its asset is released";
}

TEST_P(CatalogFontLoaderTest, AFailedLoadKeepsTheOldFontsAndLogsTwoErrors) {
    const struct {
        const char* why;
        std::string address;
        std::string error;
    } cases[] = {
        {"not in the catalog", "fonts_xx", "Failed loading addressable font asset: fonts_xx"},
        {"a GUID, not an address", FontContent::kFontsArGuid,
         std::string("Failed loading addressable font asset: ") + FontContent::kFontsArGuid},
        {"a font, not culture fonts", "font_arabic", "is a FontAsset, not a LocalizationCultureFontFallbacks"},
        {"an asset that does not load", "fonts_broken", "dangling reference: no asset with GUID"},
    };
    LoadBoth("ar");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        _log.clear();
        // Each case gets its own loader, whose "ar" entry works and whose "he" entry holds the bad
        // address. Loading "ar" first gives it fonts that the failed load of "he" must leave in
        // place.
        CatalogCultureFontLoader loader(common::Logs::Localization(), Map{{"ar", "fonts_ar"}, {"he", c.address}});
        Load(loader, "ar");
        Load(loader, "he");
        EXPECT_EQ(loader.Current()->Culture.name, "ar");
        EXPECT_EQ(SansFallbacks(), (Names{"Arabic(Clone)"}));
        // One error names the address together with the cause, and the other names the culture
        // whose fonts failed.
        EXPECT_EQ(_log.count(plat::LogSeverity::Error), 2u);
        EXPECT_TRUE(_log.contains("Could not read file in addressable assets: " + c.address + ", (error was: "));
        EXPECT_TRUE(_log.contains(c.error)) << c.error;
        EXPECT_TRUE(_log.contains("Error while loading fonts for: he"));
        EXPECT_EQ(_content.Catalog().reference_count(plat::AssetKey("fonts_broken")), 0) << "nothing stays held";
        // The next case builds another loader on the same Sans font, so this one takes its fonts
        // out first.
        loader.Unload();
    }
}

TEST_P(CatalogFontLoaderTest, AnEmptyCultureAssetLogsAndInstallsAnEmptySet) {
    LoadBoth("ar");
    Load(*_perFont, "fa");
    EXPECT_TRUE(_log.contains("Preparing: Asset is either null or has no fonts"));
    // An asset without fonts still counts as loaded: Current() is a set for "fa" with nothing in
    // it, where an unmapped culture leaves null. The Arabic copies go out all the same, so Sans
    // has its authored list again.
    ASSERT_NE(_perFont->Current(), nullptr);
    EXPECT_EQ(_perFont->Current()->Culture.name, "fa");
    EXPECT_TRUE(_perFont->Current()->CultureFonts.empty());
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"}));
}

TEST_P(CatalogFontLoaderTest, AfterUnloadTheSameCultureLoadsAnew) {
    LoadBoth("ar");
    // Unload has to forget the culture as well as remove its fonts. A load of the culture that is
    // already current installs nothing, so if "ar" were remembered, the LoadBoth below would leave
    // the lists without Arabic.
    _perFont->Unload();
    _global->Unload();
    EXPECT_EQ(_perFont->Current(), nullptr);
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"}));
    EXPECT_EQ(Global(), (Names{"Symbols"}));
    EXPECT_EQ(_content.Catalog().reference_count(plat::AssetKey("fonts_ar")), 0);
    LoadBoth("ar");
    EXPECT_EQ(SansFallbacks(), (Names{"Arabic(Clone)"}));
    EXPECT_EQ(Global(), (Names{"Symbols", "Arabic"}));
}

TEST_P(CatalogFontLoaderTest, AGlobalFontListedForAnotherReasonLosesOneOccurrence) {
    // The list starts as Symbols and Arabic, the latter put there by the test. Loading "ar" adds a
    // second Arabic, and "en", which is unmapped, removes one. Removing every match would also
    // take the entry that the loader did not add.
    _content.GlobalFallbacks().push_back(&_content.Arabic());
    Load(*_global, "ar");
    EXPECT_EQ(Global(), (Names{"Symbols", "Arabic", "Arabic"}));
    Load(*_global, "en");
    EXPECT_EQ(Global(), (Names{"Symbols", "Arabic"}));
}

TEST_P(CatalogFontLoaderTest, PreparedBaseFontsTakeTheDefaultFontsShader) {
    // The shader has to differ beforehand, or the check after the load would prove nothing. The
    // catalog's font itself is changed, not a copy.
    ASSERT_EQ(_content.Arabic().material->shader, "Text/Bitmap");
    Load(*_global, "ar");
    EXPECT_EQ(_content.Arabic().material->shader, "Text/Distance Field");
}

// Every switch gives each base font its authored list back and destroys the copies it made.
TEST_P(CatalogFontLoaderTest, SwitchingBackAndForthRestoresTheAuthoredListsAndFreesTheCopies) {
    // The count is static and not tied to this fixture, so later values are compared with this
    // starting value and not with zero.
    const std::size_t copies = plat::FontAsset::live_copies();
    for (const char* culture : {"ar", "en", "ar", "en"}) LoadBoth(culture);
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"}));
    EXPECT_EQ(Global(), (Names{"Symbols"}));
    EXPECT_EQ(plat::FontAsset::live_copies(), copies);

    // "he" brings two global fonts, and its culture fonts cover two base fonts, Sans and Hebrew,
    // so one load has to change and later restore two separate lists.
    LoadBoth("he");
    EXPECT_EQ(Global(), (Names{"Symbols", "Hebrew", "Arabic"}));
    EXPECT_EQ(SansFallbacks(), (Names{"Hebrew(Clone)"}));
    EXPECT_EQ(plat::FontAsset::live_copies(), copies + 2) << "Sans and Hebrew each fall back on one copy";
    plat::FontAsset* hebrew = _content.GlobalFallbacks()[1];
    EXPECT_EQ(FontContent::NamesOf(hebrew->fallback_font_assets), (Names{"Arabic(Clone)"}));
    // Destroyed without a call to Unload, so the destructor has to restore both lists and free the
    // two copies by itself.
    _perFont.reset();
    EXPECT_TRUE(hebrew->fallback_font_assets.empty()) << "the Hebrew font had no fallbacks of its own";
    EXPECT_EQ(SansFallbacks(), (Names{"Symbols"})) << "a destroyed loader leaves no copies in the lists";
    EXPECT_EQ(plat::FontAsset::live_copies(), copies);
}

// Every test above runs once per form, so both forms must end with the same lists, log messages
// and reference counts.
INSTANTIATE_TEST_SUITE_P(Forms, CatalogFontLoaderTest, ::testing::Values(Mode::Sync, Mode::Async),
                         [](const auto& info) { return info.param == Mode::Sync ? "Sync" : "Async"; });

}  // namespace
}  // namespace zarn::localization

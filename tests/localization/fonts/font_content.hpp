/*
 * Builds an engine with a small in-memory font catalog and gives a test the live font objects and
 * fallback lists that a font loader changes. The constructor adds the catalog document, loads
 * three fonts and points the engine's text settings at them, so a test starts from a known state.
 * Load then drives a loader through its synchronous or asynchronous entry, and NamesOf turns the
 * resulting lists into names to compare. The font references come from load handles the object
 * owns, so it has to outlive their use.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "localization/fonts/i_font_loader.hpp"
#include "localization/fonts/register_font_types.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/cultures.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"

namespace zarn::localization::testing {

// An engine whose catalog holds the fonts of the font loader tests. The default font "Sans" has
// the authored fallback "Symbols"; the global fallback list starts as ["Symbols"].
//   fonts_ar         culture fonts: Sans falls back on Arabic
//   fonts_he         culture fonts: Sans falls back on Hebrew, Hebrew on Arabic
//   fonts_empty      culture fonts: none
//   fonts_broken     culture fonts naming a font that does not exist
//   global_fonts_ar  global fonts: Arabic
//   global_fonts_he  global fonts: Hebrew, Arabic
//   font_arabic      the Arabic font itself
class FontContent {
public:
    using Map = std::map<std::string, std::string>;
    using Names = std::vector<std::string>;
    // Chooses the entry point Load calls, so the same checks can run over both.
    enum class Form { Sync, Async };

    // Has to equal the guid of the fonts_ar entry in the document below; it names that asset by
    // guid where its address would not do.
    static constexpr const char* kFontsArGuid = "f0000000000000000000000000000c01";

    // Options() runs while the first member is being built, so it is static and touches no member.
    FontContent() : _harness(Options()) {
        // Entries refer to each other by guid, and Sans names Symbols before Symbols appears, so
        // document order does not matter. Symbols and Hebrew have no address and can be reached by
        // guid alone. The second CultureFonts entry of fonts_he has a null BaseFont, and
        // fonts_broken uses a guid ending in ff that no entry has, which covers both an absent
        // base font and a dangling one.
        _harness.catalog().add_document(R"([
  {"guid": "f0000000000000000000000000000a01", "type": "Material", "name": "Sans Material",
   "data": {"shader": "Text/Distance Field"}},
  {"guid": "f0000000000000000000000000000a02", "type": "Material", "name": "Arabic Material",
   "data": {"shader": "Text/Bitmap"}},
  {"guid": "f0000000000000000000000000000b01", "type": "FontAsset", "name": "Sans", "address": "font_sans",
   "data": {"material": {"asset": "f0000000000000000000000000000a01"},
            "fallbackFontAssets": [{"asset": "f0000000000000000000000000000b02"}]}},
  {"guid": "f0000000000000000000000000000b02", "type": "FontAsset", "name": "Symbols", "data": {}},
  {"guid": "f0000000000000000000000000000b03", "type": "FontAsset", "name": "Arabic", "address": "font_arabic",
   "data": {"material": {"asset": "f0000000000000000000000000000a02"}}},
  {"guid": "f0000000000000000000000000000b04", "type": "FontAsset", "name": "Hebrew", "data": {}},
  {"guid": "f0000000000000000000000000000c01", "type": "LocalizationCultureFontFallbacks", "address": "fonts_ar",
   "data": {"CultureFonts": [{"BaseFont": {"asset": "f0000000000000000000000000000b01"},
                              "FallbackFonts": [{"asset": "f0000000000000000000000000000b03"}]}]}},
  {"guid": "f0000000000000000000000000000c02", "type": "LocalizationCultureFontFallbacks", "address": "fonts_he",
   "data": {"CultureFonts": [{"BaseFont": {"asset": "f0000000000000000000000000000b01"},
                              "FallbackFonts": [{"asset": "f0000000000000000000000000000b04"}]},
                             {"BaseFont": null, "FallbackFonts": [{"asset": "f0000000000000000000000000000b04"}]},
                             {"BaseFont": {"asset": "f0000000000000000000000000000b04"},
                              "FallbackFonts": [{"asset": "f0000000000000000000000000000b03"}]}]}},
  {"guid": "f0000000000000000000000000000c03", "type": "LocalizationCultureFontFallbacks", "address": "fonts_empty",
   "data": {}},
  {"guid": "f0000000000000000000000000000c04", "type": "LocalizationCultureFontFallbacks", "address": "fonts_broken",
   "data": {"CultureFonts": [{"BaseFont": {"asset": "f00000000000000000000000000000ff"}}]}},
  {"guid": "f0000000000000000000000000000d01", "type": "LocalizationGlobalCultureFontFallbacks",
   "address": "global_fonts_ar", "data": {"FontAssets": [{"asset": "f0000000000000000000000000000b03"}]}},
  {"guid": "f0000000000000000000000000000d02", "type": "LocalizationGlobalCultureFontFallbacks",
   "address": "global_fonts_he", "data": {"FontAssets": [{"asset": "f0000000000000000000000000000b04"},
                                                          {"asset": "f0000000000000000000000000000b03"}]}}
])",
                                        "localization/fonts.json");
        _sans = _harness.catalog().load<plat::FontAsset>(plat::AssetKey("font_sans"));
        _arabic = _harness.catalog().load<plat::FontAsset>(plat::AssetKey("font_arabic"));
        // Symbols has no address, so its guid serves as the key.
        _symbols = _harness.catalog().load<plat::FontAsset>(plat::AssetKey("f0000000000000000000000000000b02"));
        // The results are stored in the settings below and dereferenced by the accessors, so the
        // loads have to finish first.
        _sans.wait_for_completion();
        _arabic.wait_for_completion();
        _symbols.wait_for_completion();
        plat::TextSettings& settings = plat::text_settings(_harness.engine());
        settings.default_font_asset = _sans.result();
        // The same Symbols object now stands in the global list and, through the catalog data, in
        // Sans's own, so a loader's effect on authored entries can be checked in either.
        settings.fallback_font_assets = {Symbols()};
    }

    plat::testing::EngineHarness& Harness() { return _harness; }
    plat::AssetCatalog& Catalog() { return _harness.catalog(); }

    // Dereferences the handle's result, so it relies on the load having succeeded; Symbols()
    // returns the pointer because the fallback lists hold pointers.
    plat::FontAsset& Sans() { return *_sans.result(); }
    plat::FontAsset& Arabic() { return *_arabic.result(); }
    plat::FontAsset* Symbols() { return _symbols.result(); }
    // Returns the list itself, not a copy, so a test sees a loader's changes and can also edit the
    // starting state.
    std::vector<plat::FontAsset*>& GlobalFallbacks() { return plat::current_text_settings().fallback_font_assets; }

    // Comparing names gives readable failures, and a null entry becomes "(none)" instead of being
    // dereferenced. The list the constructor sets gives {"Symbols"}.
    static Names NamesOf(const std::vector<plat::FontAsset*>& fonts) {
        Names out;
        for (const plat::FontAsset* font : fonts) out.push_back(font ? font->name() : "(none)");
        return out;
    }
    static const plat::Culture& Culture(const char* name) { return plat::text::find_culture(name); }

    // LoadFonts, or LoadFontsAsync with frames run until it is done.
    void Load(Form form, IFontLoader& loader, const char* culture) {
        if (form == Form::Sync) {
            loader.LoadFonts(Culture(culture));
            return;
        }
        // The empty braces pass a default token, so nothing cancels this load.
        plat::async::Task<> task = loader.LoadFontsAsync(Culture(culture), {});
        // A failed ASSERT returns from Load only, and the calling test carries on. It also needs a
        // void function, which is why Load returns nothing.
        ASSERT_TRUE(_harness.complete(task));
        // A completed task can still hold an error, so success is checked apart from completion.
        EXPECT_FALSE(task.is_faulted()) << "a font load never fails its caller";
    }

private:
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.register_types = [](plat::TypeRegistry& registry) {
            plat::register_render_types(registry);
            register_font_types(registry);
        };
        return options;
    }

    // Declared before the handles, so it is built first and destroyed last: the handles go while
    // the catalog that loaded them still exists.
    plat::testing::EngineHarness _harness;
    plat::LoadHandle<plat::FontAsset> _sans, _arabic, _symbols;
};

}  // namespace zarn::localization::testing

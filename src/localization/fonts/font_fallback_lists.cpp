/*
 * Edits the fallback lists that text drawing uses: the one global list of the text settings and
 * the own list of single base fonts. The global functions keep no record, so removal searches for
 * the pointers that were added. BaseFontFallbacks does keep one: Install saves a base font's list
 * through Replace before overwriting it, and Restore, reached through Uninstall or the destructor,
 * puts it back.
 */
#include "localization/fonts/font_fallback_lists.hpp"

#include <algorithm>

#include "platform/render/material.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"

namespace zarn::localization {

void UseDefaultFontShader(const std::vector<CultureFont>& fonts) {
    const plat::FontAsset* defaultFont = plat::current_text_settings().default_font_asset;
    if (defaultFont == nullptr || defaultFont->material == nullptr) return;
    const std::string shader = defaultFont->material->shader;
    for (const CultureFont& font : fonts)
        if (font.BaseFont != nullptr && font.BaseFont->material != nullptr) font.BaseFont->material->shader = shader;
}

void AddToGlobalFallbacks(const std::vector<CultureFont>& fonts) {
    std::vector<plat::FontAsset*>& global = plat::current_text_settings().fallback_font_assets;
    for (const CultureFont& font : fonts)
        if (font.BaseFont != nullptr) global.push_back(font.BaseFont);
}

void RemoveFromGlobalFallbacks(const std::vector<CultureFont>& fonts) {
    std::vector<plat::FontAsset*>& global = plat::current_text_settings().fallback_font_assets;
    for (const CultureFont& font : fonts) {
        // One entry goes per listed font: with a global list of A, B, A and a set holding A once,
        // B, A remains, so an occurrence added by someone else survives. A null base font removes
        // nothing, even if the list contains a null.
        const auto it = std::find(global.begin(), global.end(), font.BaseFont);
        if (font.BaseFont != nullptr && it != global.end()) global.erase(it);
    }
}

BaseFontFallbacks::~BaseFontFallbacks() { Restore(); }

void BaseFontFallbacks::Replace(plat::FontAsset& base, std::vector<plat::FontAsset*> fallbacks) {
    // Only the first replacement saves the list. If a base font with list X is given P and then Q,
    // the record still says X, and Restore brings back X rather than P.
    const bool remembered = std::any_of(_authored.begin(), _authored.end(),
                                        [&base](const Authored& a) { return a.Base.try_get() == &base; });
    if (!remembered) _authored.push_back(Authored{plat::Handle<plat::FontAsset>(base), base.fallback_font_assets});
    base.fallback_font_assets = std::move(fallbacks);
}

void BaseFontFallbacks::Install(const std::vector<CultureFont>& fonts, Form form) {
    for (const CultureFont& font : fonts) {
        if (font.BaseFont == nullptr) continue;
        std::vector<plat::FontAsset*> fallbacks;
        for (plat::FontAsset* fallback : font.FallbackFonts) {
            if (fallback == nullptr) continue;
            if (form == Form::Themselves) {
                fallbacks.push_back(fallback);
                continue;
            }
            // The copy is owned by _copies and the font's list gets the plain pointer, which stays
            // valid when the vector grows because only the unique_ptr moves.
            _copies.push_back(fallback->instantiate());
            fallbacks.push_back(_copies.back().get());
        }
        // Runs even when no fallback was usable, so such a base font ends up with an empty list
        // instead of its former one.
        Replace(*font.BaseFont, std::move(fallbacks));
    }
}

void BaseFontFallbacks::Uninstall(std::vector<CultureFont>& fonts) noexcept {
    Restore();
    for (CultureFont& font : fonts) font.FallbackFonts.clear();
}

// Both records are empty afterwards, so a repeated call, such as the destructor's after Uninstall,
// changes nothing.
void BaseFontFallbacks::Restore() noexcept {
    // The lists let go of the copies before the copies go.
    for (Authored& a : _authored)
        if (plat::FontAsset* base = a.Base.try_get()) base->fallback_font_assets = std::move(a.Fallbacks);
    _authored.clear();
    _copies.clear();
}

}  // namespace zarn::localization

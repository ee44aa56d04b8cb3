#pragma once

#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {

class Engine;
class FontAsset;
class TypeRegistry;
template <class T>
class TypeBuilder;

// The rich-text system's settings: the font texts use unless they name one, and the fonts
// searched, in order, for glyphs that a text's font and its own fallbacks lack.
class TextSettings final : public Asset {
public:
    static constexpr const char* ResourcePath = "TextSettings";

    FontAsset* default_font_asset = nullptr;
    std::vector<FontAsset*> fallback_font_assets;

    static void reflect(TypeBuilder<TextSettings>& t);
};

// The engine's text settings, made on first use: the resource "TextSettings" of its content
// when there is one, else empty settings. One per engine; changes last as long as it.
TextSettings& text_settings(Engine& engine);
// The current engine's. InvalidOperationException without an engine.
TextSettings& current_text_settings();

// The assets "FontAsset" and "TextSettings".
void register_text_types(TypeRegistry& registry);

}  // namespace plat

/*
 * draw() resolves the font name to a file, builds a key from file, size, colour and text, and
 * renders a texture only when that key is new. Textures live as long as they are drawn: draw()
 * marks them used, and end_frame() destroys the unmarked ones and clears the mark on the rest.
 * Opened fonts stay until the destructor. Failed font searches and opens are remembered too, so
 * neither the work nor the warning repeats every frame.
 */
#include "platform/frontend/sdl2/sdl2_text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/base/console.hpp"
#include "platform/frontend/sdl2/font_files.hpp"

namespace plat::sdl2 {

namespace {

constexpr const char* kTag = "Window";

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void warn(const std::string& text) { ConsoleSink::instance().write(LogSeverity::Warning, kTag, text); }

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> override_font)
    : renderer_(renderer), override_(std::move(override_font)), folders_(system_font_folders()) {}

// Has to run while the renderer and SDL_ttf are still up, because the textures belong to the
// renderer and the fonts to the library.
TextCache::~TextCache() {
    for (auto& [key, r] : rendered_) SDL_DestroyTexture(r.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// The result points into this object's members; map entries do not move when others are added, so
// it stays valid. Null means that neither the font nor the fallback was found.
const std::filesystem::path* TextCache::font_path(const std::string& font) {
    if (override_) return &*override_;
    // try_emplace stores an empty optional first, so a failed search is cached as well and each
    // name is searched and warned about once.
    auto [it, added] = resolved_.try_emplace(font);
    if (added) {
        it->second = find_font_file(font, folders_);
        if (!it->second && !font.empty())
            warn("The font file \"" + font + "\" is not installed; DejaVu Sans stands in.");
    }
    if (it->second) return &*it->second;
    // The flag is needed because an empty fallback_ alone cannot tell "not searched yet" from "not
    // found".
    if (!fallback_looked_up_) {
        fallback_looked_up_ = true;
        fallback_ = find_font_file(kFallbackFont, folders_);
        if (!fallback_) warn("DejaVu Sans (fonts-dejavu-core) is not installed; texts are not drawn.");
    }
    return fallback_ ? &*fallback_ : nullptr;
}

// Fonts are kept per file and size: one file at 18 and 24 pixels makes two entries.
TTF_Font* TextCache::open(const std::filesystem::path& path, int pixel_size) {
    const auto key = std::make_pair(path.string(), pixel_size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_fonts_.contains(key)) return nullptr;
    TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixel_size);
    if (!font) {
        failed_fonts_.insert(key);
        warn("Could not open the font " + key.first + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

void TextCache::draw(const std::string& text, const std::string& font, float pixel_size, const Color& color,
                     const Rect& rect) {
    // Written as a negated comparison so that NaN is rejected along with sizes below 1.
    if (text.empty() || !(pixel_size >= 1.0f)) return;
    const std::filesystem::path* path = font_path(font);
    if (!path) return;
    const int size = std::clamp(static_cast<int>(std::lround(pixel_size)), 1, 512);
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    // Size and colour belong in the key because both are baked into the texture. The size is
    // already rounded, so 11.6 and 12.2 share one.
    std::string key = path->string() + '\n' + std::to_string(size) + '\n' + std::to_string(c.r) + ',' +
                      std::to_string(c.g) + ',' + std::to_string(c.b) + ',' + std::to_string(c.a) + '\n' + text;
    auto it = rendered_.find(key);
    if (it == rendered_.end()) {
        TTF_Font* ttf = open(*path, size);
        if (!ttf) return;
        // Wrapped at the newlines only.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), c, 0);
        if (!surface) return;
        Rendered r;
        r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        r.width = surface->w;
        r.height = surface->h;
        SDL_FreeSurface(surface);
        if (!r.texture) return;
        it = rendered_.emplace(std::move(key), r).first;
    }
    it->second.used = true;
    // The texture keeps its own size and is not squeezed into the rectangle: a text 100 wide in a
    // rectangle 60 wide starts 20 pixels left of it.
    const SDL_FRect dest{rect.x + (rect.width - static_cast<float>(it->second.width)) * 0.5f,
                         rect.y + (rect.height - static_cast<float>(it->second.height)) * 0.5f,
                         static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dest);
}

void TextCache::end_frame() {
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        // A text drawn in one frame but not in the next is destroyed at the end of that next
        // frame.
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = rendered_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace plat::sdl2

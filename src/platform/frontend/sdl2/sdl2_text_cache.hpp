#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/rect.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace plat::sdl2 {

// Draws texts through SDL2_ttf as they are given (already shaped: no second bidi pass). A
// text's font file is looked up in the system font folders, else DejaVu Sans stands in with
// one warning per missing file; an override font replaces every one. Rendered texts are kept
// while they are drawn frame after frame.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> override_font);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Centred in the rectangle (window pixels, origin top left); pixel_size is the font's.
    void draw(const std::string& text, const std::string& font, float pixel_size, const Color& color, const Rect& rect);
    // Drops what this frame did not draw.
    void end_frame();

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = true;
    };

    const std::filesystem::path* font_path(const std::string& font);
    TTF_Font* open(const std::filesystem::path& path, int pixel_size);

    SDL_Renderer* renderer_;
    std::optional<std::filesystem::path> override_;
    std::vector<std::filesystem::path> folders_;
    std::optional<std::filesystem::path> fallback_;
    bool fallback_looked_up_ = false;
    std::map<std::string, std::optional<std::filesystem::path>> resolved_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::pair<std::string, int>> failed_fonts_;
    std::map<std::string, Rendered> rendered_;
};

}  // namespace plat::sdl2

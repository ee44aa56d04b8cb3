/*
 * Starts SDL in the order video, SDL_ttf, window, renderer, and the destructor takes it down in
 * reverse. A constructor that throws gets no destructor call, so each failing step undoes the
 * earlier ones itself before throwing WindowError. The size queries return two different measures,
 * drawable pixels and window units, which differ on high-density displays.
 */
#include "platform/frontend/sdl2/sdl2_window.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace plat::sdl2 {

namespace {

std::string sdl_error(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

Window::Window(const WindowOptions& options) {
    if (options.width <= 0 || options.height <= 0) throw WindowError("A window needs a positive size.");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowError(sdl_error("Could not start SDL's video"));
    // Without a display SDL falls back on drawing into memory: a window nobody sees, unless asked.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER set to dummy, the driver matches the request and the window goes ahead;
    // with the variable unset, the same driver is refused.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_Quit();
        throw WindowError("Could not open a window: there is no display (SDL found only its " + driver +
                          " video driver)");
    }
    if (TTF_Init() != 0) {
        // The message is built before SDL_Quit, since the shutdown may clear or replace SDL's
        // error.
        const std::string message = sdl_error("Could not start SDL_ttf");
        SDL_Quit();
        throw WindowError(message);
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Covers both failures: renderer_ is also null when no window was created, and window_ tells
    // which message applies.
    if (!renderer_) {
        const std::string message = sdl_error(window_ ? "Could not create a renderer" : "Could not open a window");
        if (window_) SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_Quit();
        throw WindowError(message);
    }
    // Without blend mode SDL ignores the alpha of filled rectangles and lines.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

// A window of 450 x 1000 units on a display with scale 2 can give 900 x 2000 here. If the renderer
// cannot tell, the window's size is used.
Vec2 Window::pixel_size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

std::string Window::renderer_name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

}  // namespace plat::sdl2

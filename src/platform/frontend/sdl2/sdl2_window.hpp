#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/base/math_types.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace plat::sdl2 {

// The window could not open (no display, no renderer); the message is SDL's.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int width = 450, height = 1000;  // a phone held upright
    std::string title = "dasher";
};

// A resizable window with SDL's renderer: the accelerated one, else SDL's software renderer.
// Owns SDL's video and font subsystems while it lives; one at a time. Main thread only.
class Window {
public:
    // WindowError with SDL's message when it cannot open.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const noexcept { return window_; }
    SDL_Renderer* renderer() const noexcept { return renderer_; }
    // The drawable size in pixels.
    Vec2 pixel_size() const;
    // The size mouse positions are measured in.
    Vec2 size() const;
    // The renderer's name ("software" when it fell back).
    std::string renderer_name() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace plat::sdl2

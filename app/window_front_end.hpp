#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "options.hpp"
#include "platform/engine/engine.hpp"
#include "platform/frontend/sdl2/frame_pacer.hpp"
#include "platform/frontend/sdl2/sdl2_input_backend.hpp"
#include "platform/frontend/sdl2/sdl2_window.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/input/key_to_touch_mapper.hpp"
#include "platform/input/window_input.hpp"

namespace plat::sdl2 {
class RenderBackend;
}

namespace zarn::app {

// dasher's window: it draws the engine's frames, turns the window's keys and mouse into
// touches, and holds the frames to the rate in real time. Opened before the game starts, so
// that a window that cannot open touches nothing.
class WindowFrontEnd {
public:
    // plat::sdl2::WindowError with SDL's message when the window cannot open;
    // std::invalid_argument when the font file given does not exist.
    WindowFrontEnd(const WindowSize& size, std::optional<std::filesystem::path> font, int fps);
    ~WindowFrontEnd();

    // Draws this engine's frames from now on and feeds it the window's input. Once; the front-end
    // outlives the engine.
    void Attach(plat::Engine& engine);
    // Before each frame: the window's input. capture: write that frame to this BMP file.
    void BeforeFrame(const std::optional<std::filesystem::path>& capture);
    // After each frame: the screenshot's line, then the wait for the next frame's start.
    void AfterFrame();
    // Whether the screenshot asked for was written.
    bool ScreenshotWritten() const { return _screenshotWritten; }

private:
    plat::sdl2::Window _window;
    std::optional<std::filesystem::path> _font;
    plat::sdl2::FramePacer _pacer;
    plat::sdl2::InputBackend _events;
    plat::sdl2::RenderBackend* _backend = nullptr;  // owned by the engine
    std::unique_ptr<plat::InputInjector> _injector;
    std::unique_ptr<plat::KeyToTouchMapper> _mapper;
    std::unique_ptr<plat::WindowInput> _input;
    std::optional<std::filesystem::path> _capturing;
    bool _screenshotWritten = false;
};

}  // namespace zarn::app

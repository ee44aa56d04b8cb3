/*
 * Connects an engine to one SDL window: frames go out through a render backend, and window events
 * come back as injected touches. Attach builds both paths; until it has run, the per-frame calls
 * only pace. A capture request is kept from before the frame until the backend has a result to
 * report.
 */
#include "window_front_end.hpp"

#include <cstdio>
#include <stdexcept>

#include "platform/base/format.hpp"
#include "platform/frontend/sdl2/sdl2_render_backend.hpp"

namespace zarn::app {

namespace {

// Checks the font first: a window that opens only to fail at once helps nobody.
plat::sdl2::WindowOptions WindowOptionsOf(const WindowSize& size, const std::optional<std::filesystem::path>& font) {
    if (font && !std::filesystem::is_regular_file(*font))
        throw std::invalid_argument("--font: there is no font file " + font->string());
    plat::sdl2::WindowOptions o;
    o.width = size.width;
    o.height = size.height;
    return o;
}

}  // namespace

// _window is declared before _font, so the font check reads the parameter before it is moved from;
// keep that member order.
WindowFrontEnd::WindowFrontEnd(const WindowSize& size, std::optional<std::filesystem::path> font, int fps)
    : _window(WindowOptionsOf(size, font)), _font(std::move(font)), _pacer(fps), _events(_window) {}

WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::Attach(plat::Engine& engine) {
    auto backend = std::make_unique<plat::sdl2::RenderBackend>(_window, _font);
    // Taken before the move below, which leaves the unique_ptr null.
    _backend = backend.get();
    engine.set_render_backend(std::move(backend));
    // Built in this order because the mapper needs the injector and the input needs the mapper.
    _injector = std::make_unique<plat::InputInjector>(engine);
    _mapper = std::make_unique<plat::KeyToTouchMapper>(*_injector, engine.screen());
    _input = std::make_unique<plat::WindowInput>(*_mapper, engine.application(), engine.screen());
}

void WindowFrontEnd::BeforeFrame(const std::optional<std::filesystem::path>& capture) {
    if (_input) _events.poll(*_input);
    if (capture && _backend) {
        _backend->capture_next(*capture);
        _capturing = capture;
    }
}

void WindowFrontEnd::AfterFrame() {
    // Without a result the request stays pending and is checked again after the next frame.
    if (_capturing && _backend && _backend->screenshot_result()) {
        const std::string& failure = *_backend->screenshot_result();
        const plat::sdl2::FrameCounts& n = _backend->last_counts();
        if (failure.empty()) {
            _screenshotWritten = true;
            std::puts(plat::format("dasher: screenshot {0} of frame {1}: {2} world boxes ({3} faces drawn), {4} "
                                   "quads, {5} texts",
                                   _capturing->string(), n.frame, n.boxes, n.faces, n.quads, n.texts)
                          .c_str());
        } else {
            std::fprintf(stderr, "dasher: could not write the screenshot %s: %s\n", _capturing->string().c_str(),
                         failure.c_str());
        }
        // Cleared on success and failure alike, so one request prints one line.
        _capturing.reset();
    }
    _pacer.wait();
}

}  // namespace zarn::app

#pragma once

#include "platform/input/input_backend.hpp"

namespace plat::sdl2 {

class Window;

// SDL's event queue as the window's input: keys (by key code, repeats flagged), the left
// mouse button and its drags, focus, resizes and the close button.
class InputBackend final : public IInputBackend {
public:
    explicit InputBackend(Window& window) : window_(window) {}
    void poll(WindowInput& input) override;

private:
    Window& window_;
};

}  // namespace plat::sdl2

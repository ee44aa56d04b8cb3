#pragma once

namespace plat {

class WindowInput;

// A window's event source (the desktop front-end's): each poll hands what arrived since the
// last one to the input, in window pixels.
class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    virtual void poll(WindowInput& input) = 0;
};

}  // namespace plat

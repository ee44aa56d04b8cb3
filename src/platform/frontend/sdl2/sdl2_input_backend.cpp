/*
 * Translates pending SDL events into calls on a WindowInput. Each poll first reports the current
 * window size, then empties the event queue in arrival order, mapping SDL key codes to the
 * engine's own on the way.
 */
#include "platform/frontend/sdl2/sdl2_input_backend.hpp"

#include <SDL.h>

#include "platform/frontend/sdl2/sdl2_window.hpp"
#include "platform/input/key_code.hpp"
#include "platform/input/window_input.hpp"

namespace plat::sdl2 {

namespace {

// The range cases add an offset to the first KeyCode of a run, so those KeyCode runs must stay
// contiguous and in SDL's order: SDLK_c is 2 past SDLK_a and becomes A + 2. Keypad 0 is handled
// separately because SDL numbers it after keypad 9.
KeyCode key_code(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

Vec2 at(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); }

}  // namespace

void InputBackend::poll(WindowInput& input) {
    // Set before any event is handled, so positions delivered below meet an up-to-date size even
    // when no resize event is queued.
    const Vec2 size = window_.size();
    input.set_window_size(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Closing the last window makes SDL send both a window close and a quit event, so
            // close() can be called twice.
            case SDL_QUIT: input.close(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.focus(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.focus(false);
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    input.set_window_size(e.window.data1, e.window.data2);
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE) input.close();
                break;
            case SDL_KEYDOWN:
            // Unmapped keys are still forwarded, as KeyCode::None. Auto-repeated presses are
            // passed on with the repeat flag set.
            case SDL_KEYUP: input.key(key_code(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Other mouse buttons are ignored.
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.mouse_button(at(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEMOTION: input.mouse_move(at(e.motion.x, e.motion.y)); break;
            default: break;
        }
    }
}

}  // namespace plat::sdl2

#pragma once

namespace zarn::tubeway2 {

// What a screen event hands its screen; subclasses carry per-screen data.
// ActivateImmideatly true: the UI system sets the screen's Active from the event. False: it
// leaves Active alone and the screen activates itself once it is ready.
class Context {
public:
    virtual ~Context() = default;

    bool ActivateImmideatly = true;
};

}  // namespace zarn::tubeway2

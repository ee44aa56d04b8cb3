#pragma once

namespace zarn::tubeway2 {

class FxEventObject;

// An element of an entity's effect buffer: play or stop one effect on that entity.
struct FxEvent {
    const FxEventObject* EventObject = nullptr;
    bool IsGrounded = false;  // picks the grounded variant of the sound
    bool Play = false;        // false: stop
};

}  // namespace zarn::tubeway2

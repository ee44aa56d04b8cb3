#pragma once

#include "platform/base/math_types.hpp"

namespace plat {

class CharacterController;
class Collider;
class SceneObject;

// A collider a character controller touched during a move.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's
    Vec3 point{0.0f};               // on the collider's surface
    // Of the collider's surface at the point: a face's own normal (boxes: front faces -z, sides
    // +-x, tops +y), or the direction from the point to the controller on edges and corners.
    Vec3 normal{0.0f};
    Vec3 move_direction{0.0f};  // of the whole move, unit (zero for a zero move)
    float move_length = 0.0f;   // of the whole move
};

// Implemented by components beside a character controller: called during each move, once per
// touched collider, in the order the contacts happen.
class IControllerHitReceiver {
public:
    virtual void on_controller_hit(const ControllerHit& hit) = 0;

protected:
    ~IControllerHitReceiver() = default;
};

}  // namespace plat

#pragma once

namespace plat {

class Collider;

// Implemented by components on an object whose trigger collider a character controller
// enters, and on the controller's object: called after each engine fixed step, with the other
// collider. Stay is called once per step while they overlap.
class ITriggerReceiver {
public:
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}

protected:
    ~ITriggerReceiver() = default;
};

}  // namespace plat

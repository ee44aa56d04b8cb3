#pragma once

#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "platform/physics/trigger_receiver.hpp"

namespace zarn::gamecore {

// A behaviour run by a physics trigger on the data of the actor whose character controller
// (with a CharacterControllerCollider that has an actor) touched it, with the fixed step times
// the time scale as its delta time. Anything else touching it does nothing.
class ActorTrigger : public ActorBehaviour, public plat::ITriggerReceiver {
protected:
    void RunFor(plat::Collider& other);
};

class EnterActorTrigger : public ActorTrigger {
public:
    void on_trigger_enter(plat::Collider& other) override { RunFor(other); }
};

// Once per physics step while touched.
class StayActorTrigger : public ActorTrigger {
public:
    void on_trigger_stay(plat::Collider& other) override { RunFor(other); }
};

class ExitActorTrigger : public ActorTrigger {
public:
    void on_trigger_exit(plat::Collider& other) override { RunFor(other); }
};

}  // namespace zarn::gamecore

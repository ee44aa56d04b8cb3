#pragma once

#include <memory>

#include "level/legacy/behaviours/behaviour_update.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

class Actor;
class DataContainer;

// A group of behaviours the scheduler runs for an actor in its update phase, ordered by
// priority (the actor's plus its own).
class BaseBehaviourSet : public plat::Component {
public:
    BehaviourUpdateFrame _updateFrame = BehaviourUpdateFrame::Frame;
    BehaviourUpdatePriority _priority = BehaviourUpdatePriority::Default;

    BehaviourUpdatePriority Priority() const { return _priority; }
    virtual void Process(DataContainer& data, float deltaTime) = 0;

    // The scheduler's operations in this set's own phase.
    void AttachToUpdateFrame(const std::shared_ptr<Actor>& actor);
    void RemoveFromUpdateFrame(const std::shared_ptr<Actor>& actor, bool removeAll);
    bool IsAttached(const std::shared_ptr<Actor>& actor);

    static void reflect(plat::TypeBuilder<BaseBehaviourSet>& t);
};

}  // namespace zarn::gamecore

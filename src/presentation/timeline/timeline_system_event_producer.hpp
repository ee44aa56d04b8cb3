#pragma once

#include "platform/ecs/world.hpp"
#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

class GameStateWrapper;
class UIScreenWrapper;
struct SharedData;

// What timeline signals do in the game: the events template's signal receiver calls these by
// name. Before Init, or with a missing argument, a call logs an error and does nothing.
class TimelineSystemEventProducer final : public plat::Component {
public:
    void Init(SharedData* shared, plat::ecs::World* world);

    // Requests the wrapper's state on the gameplay bus.
    void ChangeState(GameStateWrapper* wrapper);
    // Opens or closes the wrapper's screen through the first screen-event buffer of the world;
    // fails when there is none.
    void SendScreenEvent(UIScreenWrapper* wrapper);
    // Every player starts reviving.
    void OnRevived();
    // Places player and guard for the end of the run, through every end-run position buffer.
    void PositionPlayerGuardEvent();

    static void reflect(plat::TypeBuilder<TimelineSystemEventProducer>& t);

private:
    bool Ready(const char* operation) const;

    SharedData* _shared = nullptr;
    plat::ecs::World* _world = nullptr;
};

}  // namespace zarn::tubeway2

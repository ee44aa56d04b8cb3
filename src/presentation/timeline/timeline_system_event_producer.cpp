/*
 * Carries timeline signals into the game. TimelineSystem calls Init once the events template is
 * placed under a director; from then on each signal method checks Ready and passes its effect on
 * through a bus, an event buffer or a component in the world. The methods return nothing, so a
 * refused signal shows only in the log.
 */
#include "presentation/timeline/timeline_system_event_producer.hpp"

#include <memory>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/ecs/ecs_world_extensions.hpp"
#include "core/event/event_component.hpp"
#include "core/log/logs.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "presentation/timeline/game_state_wrapper.hpp"
#include "ui/model/events/context.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/timelines/ui_screen_wrapper.hpp"

namespace zarn::tubeway2 {

// Both pointers are borrowed, so the shared data and the world have to outlive their use here.
void TimelineSystemEventProducer::Init(SharedData* shared, plat::ecs::World* world) {
    _shared = shared;
    _world = world;
}

// Each signal method calls this first, because all of them go through one of the two pointers.
bool TimelineSystemEventProducer::Ready(const char* operation) const {
    if (_shared && _world) return true;
    common::Logs::Default().ErrorFormat("The timeline signal {0} of '{1}' came before the producer's Init; ignored",
                                        operation, owner().name());
    return false;
}

void TimelineSystemEventProducer::ChangeState(GameStateWrapper* wrapper) {
    if (!Ready("ChangeState")) return;
    if (!wrapper) {
        common::Logs::Default().ErrorFormat("The timeline signal ChangeState of '{0}' names no state; ignored",
                                            owner().name());
        return;
    }
    // Goes onto Events, not onto TimelineEvents, which TimelineSystem clears at the end of its
    // run.
    _shared->Events.Push(StateChangeEvent(wrapper->State));
}

void TimelineSystemEventProducer::SendScreenEvent(UIScreenWrapper* wrapper) {
    if (!Ready("SendScreenEvent")) return;
    if (!wrapper) {
        common::Logs::Default().ErrorFormat("The timeline signal SendScreenEvent of '{0}' names no screen; ignored",
                                            owner().name());
        return;
    }
    // Each event gets a context of its own, so its flag affects no other screen request.
    auto context = std::make_shared<Context>();
    context->ActivateImmideatly = true;
    common::EcsWorldExtensions::FirstComponentOrThrow<common::event::EventComponent<UIScreenEvent>>(*_world).Push(
        UIScreenEvent{wrapper->ScreenTag, std::move(context), wrapper->Activate});
}

void TimelineSystemEventProducer::OnRevived() {
    if (!Ready("OnRevived")) return;
    plat::ecs::Pool<Reviving>& reviving = _world->pool<Reviving>();
    // The filter asks for Player alone, so adding Reviving does not change which entities it
    // matches. A player already reviving keeps its component as it is.
    for (const plat::ecs::Entity e : _world->filter(plat::ecs::Mask().inc<Player>()))
        if (!reviving.has(e)) reviving.add(e);
}

void TimelineSystemEventProducer::PositionPlayerGuardEvent() {
    if (!Ready("PositionPlayerGuardEvent")) return;
    using Buffer = common::event::EventComponent<EndRunPositionEvent>;
    plat::ecs::Pool<Buffer>& buffers = _world->pool<Buffer>();
    // With no buffer in the world this does nothing, whereas SendScreenEvent throws.
    for (const plat::ecs::Entity e : _world->filter(plat::ecs::Mask().inc<Buffer>()))
        buffers.get(e).Push(EndRunPositionEvent{});
}

void GameStateWrapper::reflect(plat::TypeBuilder<GameStateWrapper>& t) { t.field("State", &GameStateWrapper::State); }

void TimelineSystemEventProducer::reflect(plat::TypeBuilder<TimelineSystemEventProducer>& t) {
    // The signal receiver finds the methods by these strings, so renaming one means changing the
    // events template with it.
    t.method("ChangeState", &TimelineSystemEventProducer::ChangeState)
        .method("SendScreenEvent", &TimelineSystemEventProducer::SendScreenEvent)
        .method("OnRevived", &TimelineSystemEventProducer::OnRevived)
        .method("PositionPlayerGuardEvent", &TimelineSystemEventProducer::PositionPlayerGuardEvent);
}

}  // namespace zarn::tubeway2

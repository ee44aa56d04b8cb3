/*
 * Starts and stops an effect's particle systems, and turns calls made on an entity's scene object
 * into effect events in that entity's buffer. The handler acts on its systems at once, while the
 * listener only queues, so the effect itself is left to whatever reads the buffer. Both listener
 * entry points go through Push and differ only in the play flag and the name shown in the error.
 */
#include "core/event/event_component.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/particle_system.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"

namespace zarn::tubeway2 {

void VfxHandler::Play() {
    // The switch comes first, so the systems are started on an object that is already active.
    if (_useEnable) owner().set_active(true);
    for (const plat::Handle<plat::ParticleSystem>& system : _particleSystems)
        if (plat::ParticleSystem* s = system.try_get()) s->play();
}

void VfxHandler::Stop() {
    if (_useEnable) owner().set_active(false);
    for (const plat::Handle<plat::ParticleSystem>& system : _particleSystems)
        if (plat::ParticleSystem* s = system.try_get()) s->stop();
}

void VfxHandler::reflect(plat::TypeBuilder<VfxHandler>& t) {
    t.field("_particleSystems", &VfxHandler::_particleSystems).field("_useEnable", &VfxHandler::_useEnable);
}

void VfxEventListener::VfxPlayEvent(plat::Object* eventObject) { Push(eventObject, true, "VfxPlayEvent"); }
void VfxEventListener::VfxStopEvent(plat::Object* eventObject) { Push(eventObject, false, "VfxStopEvent"); }

void VfxEventListener::Push(plat::Object* eventObject, bool play, const char* call) {
    plat::ecs::World* world = nullptr;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    // A dead entity ends the call before the argument is looked at, so a wrong argument is then
    // not logged either.
    if (!_entity.unpack(world, entity)) return;
    const auto* effect = dynamic_cast<const FxEventObject*>(eventObject);
    if (!effect) {
        // A null argument lands here too, since dynamic_cast of null gives null; the message then
        // says "nothing".
        _log.ErrorFormat("{0} of {1} was called with {2}, which is no effect object; the call is dropped", call,
                         owner().name(), eventObject ? eventObject->name() : std::string("nothing"));
        return;
    }
    using FxEvents = common::event::EventComponent<FxEvent>;
    // An entity without an effect buffer drops the event silently; none is created for it here.
    if (FxEvents* buffer = world->pool<FxEvents>().try_get(entity)) buffer->Push(FxEvent{effect, false, play});
}

// The listener's log and entity are set at run time.
void VfxEventListener::reflect(plat::TypeBuilder<VfxEventListener>& t) {
    t.method("VfxPlayEvent", &VfxEventListener::VfxPlayEvent).method("VfxStopEvent", &VfxEventListener::VfxStopEvent);
}

}  // namespace zarn::tubeway2

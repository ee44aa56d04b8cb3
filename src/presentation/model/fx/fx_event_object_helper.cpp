/*
 * Turns an authored effect into a play request for its audio event and can push that request onto
 * a bus.
 */
#include "presentation/model/fx/fx_event_object_helper.hpp"

#include "core/event/events.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2::FxEventObjectHelper {

AudioEvent ToAudioEvent(const FxEventObject& eventObject, bool isGrounded) {
    AudioEvent event;
    event.Reference = eventObject.AudioEvent;
    event.EmitterType = eventObject.AudioEmitterType;
    event.StopEvent = eventObject.StopEvent;
    event.IsGrounded = isGrounded;
    event.Parameters = eventObject.AudioParameters;
    // Marks this as a play request; StopEvent above is merely carried along.
    event.IsStop = false;
    return event;
}

void PushAudioEvent(common::event::Events& bus, const FxEventObject* eventObject, bool isGrounded) {
    // The null check must come before the dereference.
    if (eventObject) bus.Push(ToAudioEvent(*eventObject, isGrounded));
}

}  // namespace zarn::tubeway2::FxEventObjectHelper

/*
 * Implements the two camera transition events, which differ only in their type: each puts itself
 * on the shared event bus and registers its one field by name.
 */
#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2 {

// Passing *this hands the bus the concrete event type, so a caller needs only the event and the
// SharedData.
void CameraTransitionInEvent::Push(SharedData& sharedData) const { sharedData.Events.Push(*this); }

void CameraTransitionInEvent::reflect(plat::TypeBuilder<CameraTransitionInEvent>& t) {
    t.field("CameraTag", &CameraTransitionInEvent::CameraTag);
}

void CameraTransitionOutEvent::Push(SharedData& sharedData) const { sharedData.Events.Push(*this); }

void CameraTransitionOutEvent::reflect(plat::TypeBuilder<CameraTransitionOutEvent>& t) {
    t.field("CameraTag", &CameraTransitionOutEvent::CameraTag);
}

}  // namespace zarn::tubeway2

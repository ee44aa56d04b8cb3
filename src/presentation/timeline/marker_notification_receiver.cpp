/*
 * Sorts each notification by the marker's dynamic type: a trigger marker acts on the animator that
 * start settled, while both kinds of loop marker go through one helper onto the shared event bus.
 * Init has to supply the shared data before a loop marker arrives, otherwise the marker is dropped
 * with a warning.
 */
#include "presentation/timeline/marker_notification_receiver.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "core/log/logs.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/events/timeline_loop_event.hpp"
#include "presentation/timeline/tubeway_animation_trigger_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"

namespace zarn::tubeway2 {

void MarkerNotificationReceiver::start() {
    // An animator that is already set is kept; the search only fills an empty handle.
    if (!_animator) _animator = owner().get_component_in_children<plat::Animator>(true);
}

void MarkerNotificationReceiver::on_notify(const plat::Playable&, const plat::Marker& notification,
                                           const plat::NotificationContext&) {
    if (const auto* trigger = dynamic_cast<const TubewayAnimationTriggerMarker*>(&notification)) {
        if (plat::Animator* animator = _animator.try_get()) animator->set_trigger(trigger->TriggerName);
        else
            common::Logs::Default().WarningFormat(
                "The trigger marker '{0}' reached '{1}', which has no animator; ignored", trigger->TriggerName,
                owner().name());
    }
    const auto push = [&](common::DataTag id, TimelineLoopType type) {
        if (_shared) _shared->TimelineEvents.Push(TimelineLoopEvent{id, type});
        else
            common::Logs::Default().WarningFormat("The loop marker of {0} reached '{1}', which knows no shared data",
                                                  id.ToString(), owner().name());
    };
    if (const auto* start = dynamic_cast<const TubewayTimelineLoopStartMarker*>(&notification))
        push(start->LoopId, TimelineLoopType::Start);
    // The end marker is pushed as Loop under its own id, which tells listeners it apart from the
    // Start.
    if (const auto* end = dynamic_cast<const TubewayTimelineLoopEndMarker*>(&notification))
        push(end->LoopId, TimelineLoopType::Loop);
}

void MarkerNotificationReceiver::reflect(plat::TypeBuilder<MarkerNotificationReceiver>& t) {
    // Only the animator is registered here; the shared data comes through Init.
    t.field("_animator", &MarkerNotificationReceiver::_animator);
}

}  // namespace zarn::tubeway2

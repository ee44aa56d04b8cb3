/*
 * Registers the fields of a timeline request by name, leaving out Entity, which this reflection
 * therefore does not cover.
 */
#include "presentation/model/events/timeline_event.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/timeline/playable_director.hpp"

namespace zarn::tubeway2 {

void TimelineEvent::reflect(plat::TypeBuilder<TimelineEvent>& t) {
    t.field("Tag", &TimelineEvent::Tag)
        .field("DontBind", &TimelineEvent::DontBind)
        .field("Director", &TimelineEvent::Director)
        .field("OverrideTags", &TimelineEvent::OverrideTags);
}

}  // namespace zarn::tubeway2

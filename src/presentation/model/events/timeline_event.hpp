#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/model/triggers/i_push_event.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class PlayableDirector;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Plays the timeline bound to Base with the one bound to Override instead.
struct OverrideTag {
    common::DataTag Base{};
    common::DataTag Override{};

    static void reflect(plat::TypeBuilder<OverrideTag>& t);
};

// Timeline bus: play the tagged timeline (for the entity, on the director; both optional).
// The director is held weakly: the request may wait across frames and states, and a director
// gone meanwhile drops it.
struct TimelineEvent : IPushEvent {
    plat::ecs::PackedEntity Entity{};
    common::DataTag Tag{};
    bool DontBind = false;
    plat::Handle<plat::PlayableDirector> Director;
    std::vector<OverrideTag> OverrideTags;

    // A request of the tagged timeline alone: no entity, no director, no override tags.
    static TimelineEvent ForTag(common::DataTag tag) {
        TimelineEvent e;
        e.Tag = tag;
        return e;
    }

    // Defined beside the shared record, which holds the bus.
    void Push(SharedData& sharedData) const override;

    static void reflect(plat::TypeBuilder<TimelineEvent>& t);
};

}  // namespace zarn::tubeway2

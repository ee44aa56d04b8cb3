#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/ecs/entity.hpp"

namespace plat {
class PlayableDirector;
}

namespace zarn::tubeway2 {

// Plays the timeline bound to Base with the one bound to Override instead.
struct OverrideTag {
    common::DataTag Base{};
    common::DataTag Override{};
};

// Timeline bus: play the tagged timeline (for the entity, on the director; both optional).
struct TimelineEvent {
    plat::ecs::PackedEntity Entity{};
    common::DataTag Tag{};
    bool DontBind = false;
    plat::PlayableDirector* Director = nullptr;
    std::vector<OverrideTag> OverrideTags;

    // A request of the tagged timeline alone: no entity, no director, no override tags.
    static TimelineEvent ForTag(common::DataTag tag) {
        TimelineEvent e;
        e.Tag = tag;
        return e;
    }
};

}  // namespace zarn::tubeway2

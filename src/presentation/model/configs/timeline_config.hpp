#pragma once

#include <memory>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"
#include "platform/timeline/playable_director.hpp"

namespace plat {
class Template;
class TimelineAsset;
}  // namespace plat

namespace zarn::tubeway2 {

// A timeline played on request of its tag, on its director clock.
struct ThemedTimeline {
    common::DataTag Tag{};
    std::shared_ptr<plat::TimelineAsset> Timeline;
    plat::DirectorUpdateMode DirectorUpdateMode = plat::DirectorUpdateMode::UnscaledGameTime;

    static void reflect(plat::TypeBuilder<ThemedTimeline>& t);
};

// The timelines played on game events, and the events template copied under every new
// director: its signal receiver's reactions call the timeline event producer beside it.
class TimelineConfig : public plat::Asset {
public:
    plat::Template* EventsPrefab = nullptr;
    std::vector<ThemedTimeline> _timelines;

    // The first entry with that tag, or null.
    const ThemedTimeline* GetThemedTimeline(common::DataTag tag) const;
    std::shared_ptr<plat::TimelineAsset> GetTimeline(common::DataTag tag) const;
    // Unscaled game time when there is no entry.
    plat::DirectorUpdateMode GetDirectorUpdateMode(common::DataTag tag) const;

    static void reflect(plat::TypeBuilder<TimelineConfig>& t);
};

}  // namespace zarn::tubeway2

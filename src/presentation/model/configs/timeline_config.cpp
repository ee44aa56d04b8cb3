/*
 * Looks up timelines by tag with a linear search in which the first matching entry wins. Both
 * value getters go through that one search, so they agree on the entry and differ only in their
 * answer when there is none.
 */
#include "presentation/model/configs/timeline_config.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/timeline/timeline_asset.hpp"

namespace zarn::tubeway2 {

// The pointer leads into the config's own list, so it must not be kept across a change to that
// list.
const ThemedTimeline* TimelineConfig::GetThemedTimeline(common::DataTag tag) const {
    for (const ThemedTimeline& t : _timelines)
        if (t.Tag == tag) return &t;
    return nullptr;
}

std::shared_ptr<plat::TimelineAsset> TimelineConfig::GetTimeline(common::DataTag tag) const {
    const ThemedTimeline* t = GetThemedTimeline(tag);
    // Null can also mean that the entry exists but holds no timeline.
    return t ? t->Timeline : nullptr;
}

plat::DirectorUpdateMode TimelineConfig::GetDirectorUpdateMode(common::DataTag tag) const {
    const ThemedTimeline* t = GetThemedTimeline(tag);
    return t ? t->DirectorUpdateMode : plat::DirectorUpdateMode::UnscaledGameTime;
}

void ThemedTimeline::reflect(plat::TypeBuilder<ThemedTimeline>& t) {
    t.field("Tag", &ThemedTimeline::Tag)
        .field("Timeline", &ThemedTimeline::Timeline)
        .field("DirectorUpdateMode", &ThemedTimeline::DirectorUpdateMode);
}

void TimelineConfig::reflect(plat::TypeBuilder<TimelineConfig>& t) {
    t.field("EventsPrefab", &TimelineConfig::EventsPrefab).field("_timelines", &TimelineConfig::_timelines);
}

}  // namespace zarn::tubeway2

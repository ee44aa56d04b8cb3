#pragma once

#include <span>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "presentation/model/events/timeline_event.hpp"

namespace plat {
class PlayableDirector;
}

namespace zarn::tubeway2 {

struct SharedData;
class UIInterpolatedPosition;

// What the visual halves of the run's feedback widgets share.
namespace FeedbackWidgets {

// Asks the timelines to play the widget's own timeline on its director for the entity. The
// director's plain animation tracks drive the animator beside it (the widget's flight); tagged
// tracks are bound by the timelines. A widget without a director asks for the tag alone.
void StartTimeline(SharedData& shared, plat::ecs::PackedEntity entity, common::DataTag tag,
                   const plat::Handle<plat::PlayableDirector>& director, std::vector<OverrideTag> overrideTags = {});

// Points every interpolator from start to end; with a static start, the flight starts where
// start is now rather than following it.
void AimInterpolators(std::span<const plat::Handle<UIInterpolatedPosition>> interpolators, plat::RectTransform& start,
                      const plat::Handle<plat::RectTransform>& end, bool staticStart);

}  // namespace FeedbackWidgets

}  // namespace zarn::tubeway2

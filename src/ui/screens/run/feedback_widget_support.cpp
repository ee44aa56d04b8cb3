/*
 * Holds the two steps the run's feedback widgets share: requesting a timeline and aiming
 * interpolators. The request travels through the event queue in the shared data, so StartTimeline
 * itself plays nothing. Stale or unset handles are tolerated in both.
 */
#include "ui/screens/run/feedback_widget_support.hpp"

#include <typeinfo>
#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "platform/anim/animator.hpp"
#include "platform/timeline/playable_director.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"

namespace zarn::tubeway2::FeedbackWidgets {

void StartTimeline(SharedData& shared, plat::ecs::PackedEntity entity, common::DataTag tag,
                   const plat::Handle<plat::PlayableDirector>& director, std::vector<OverrideTag> overrideTags) {
    // Bindings are set before the request is pushed, so they are in place whenever it is taken up.
    // The typeid test accepts exactly AnimationTrack; a track of a derived class keeps its binding
    // untouched.
    if (plat::PlayableDirector* own = director.try_get(); own && own->playable_asset()) {
        plat::Animator* animator = own->owner().get_component<plat::Animator>();
        for (const auto& track : own->playable_asset()->tracks)
            if (track && typeid(*track) == typeid(plat::AnimationTrack))
                own->set_binding(*track, plat::Handle<plat::Object>(animator));
    }
    // Pushed even when the director is gone, since the tag alone is still a valid request.
    TimelineEvent request;
    request.Entity = entity;
    request.Tag = tag;
    request.Director = director;
    request.OverrideTags = std::move(overrideTags);
    shared.TimelineEvents.Push(request);
}

void AimInterpolators(std::span<const plat::Handle<UIInterpolatedPosition>> interpolators, plat::RectTransform& start,
                      const plat::Handle<plat::RectTransform>& end, bool staticStart) {
    for (const plat::Handle<UIInterpolatedPosition>& handle : interpolators) {
        UIInterpolatedPosition* interpolator = handle.try_get();
        if (!interpolator) continue;
        // The position is read once here, so later movement of start does not change this stored
        // value.
        if (staticStart) interpolator->SetStaticStartPosition(start.position());
        interpolator->begin = plat::Handle<plat::RectTransform>(&start);
        interpolator->end = end;
    }
}

}  // namespace zarn::tubeway2::FeedbackWidgets

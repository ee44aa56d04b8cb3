/*
 * Turns the requests on the shared timeline bus into playing directors and keeps them up to date.
 * Each request becomes a TimelineComponent on an entity, which holds the director, the loop table
 * and the animation tracks found in the asset; later loop, animator and destroy requests act on
 * these components. Animators live apart in a registry entity, so they can come and go while
 * timelines play. A run handles animators first, then new timelines, loops and destroys, and
 * clears the bus last, so a request sees the effects of the kinds handled before it.
 */
#include "presentation/timeline/timeline_system.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/engine/engine.hpp"
#include "platform/timeline/playable_director.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/remove_timeline_animator_event.hpp"
#include "presentation/model/events/replace_timeline_animator_event.hpp"
#include "presentation/model/events/timeline_loop_event.hpp"
#include "presentation/timeline/marker_notification_receiver.hpp"
#include "presentation/timeline/timeline_loops.hpp"
#include "presentation/timeline/timeline_system_event_producer.hpp"
#include "presentation/timeline/tubeway_animation_track.hpp"
#include "presentation/timeline/tubeway_camera_rig_shot.hpp"
#include "presentation/timeline/tubeway_camera_track.hpp"

namespace zarn::tubeway2 {

namespace {

// Copies the requests, since handling them may push onto the bus while the loop is still going
// through it.
template <class T>
std::vector<T> Requests(const common::event::Events& bus) {
    std::vector<T> out;
    for (const T& e : bus.All<T>()) out.push_back(e);
    return out;
}

}  // namespace

// The configuration is kept as a plain pointer and not owned, so it has to outlive the system.
TimelineSystem::TimelineSystem(const TimelineConfig* config, common::Log log) : _config(config), _log(std::move(log)) {}

void TimelineSystem::init(plat::ecs::Systems&) {
    // The registry has to exist before animator requests are read: AddAnimator writes into
    // existing registries and does nothing when there is none.
    const plat::ecs::Entity registry = _world->new_entity();
    _registries->add(registry);
    if (_config)
        for (const ThemedTimeline& themed : _config->_timelines) {
            TimelineEvent warmUp = TimelineEvent::ForTag(themed.Tag);
            warmUp.DontBind = true;
            _shared->TimelineEvents.Push(warmUp);
        }
    // This also handles real requests already waiting on the bus, such as one pushed by a
    // TimelineEventSystem initialised earlier. Their tracks can be bound before the animators
    // below are registered, because AddAnimator binds the playing timelines again.
    CheckTimelineEvents();
    CheckTimelineAnimatorEvents();
    // Without this reset the first run would handle the same requests a second time.
    _shared->TimelineEvents.ResetAll();
}

void TimelineSystem::run(plat::ecs::Systems&) {
    // Animators come first so that a timeline requested in the same run finds them when its tracks
    // are bound.
    CheckTimelineAnimatorEvents();
    CheckTimelineEvents();
    CheckLoopEvents();
    // Coming after the requests, this also ends a timeline that was requested in the same run.
    CheckDestroyTimelineEvents();
    _shared->TimelineEvents.ResetAll();
}

void TimelineSystem::CheckTimelineAnimatorEvents() {
    // Read in place: keeping the registry and binding tracks push nothing onto the bus.
    const common::event::Events& bus = _shared->TimelineEvents;
    for (const AddTimelineAnimatorEvent& e : bus.All<AddTimelineAnimatorEvent>()) AddAnimator(e.Tag, e.Animator);
    for (const ReplaceTimelineAnimatorEvent& e : bus.All<ReplaceTimelineAnimatorEvent>()) {
        // The old entries have to go first: GetAnimator returns the first match, so an animator
        // appended behind the old one would not be found.
        RemoveAnimator(e.Tag);
        AddAnimator(e.Tag, e.Animator);
    }
    for (const RemoveTimelineAnimatorEvent& e : bus.All<RemoveTimelineAnimatorEvent>()) RemoveAnimator(e.Tag);
}

void TimelineSystem::CheckTimelineEvents() {
    for (const TimelineEvent& request : Requests<TimelineEvent>(_shared->TimelineEvents)) {
        // A director that was never given is fine and gets created later; only one that was given
        // and has since been destroyed drops the request.
        if (request.Director.is_set() && !request.Director) {
            _log.WarningFormat("The request of timeline {0} names a director that is gone; dropped",
                               request.Tag.ToString());
            continue;
        }
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        TimelineComponent* component = nullptr;
        // A sender may bring its own entity, whose component is then reused if it has one. When
        // the entity does not unpack, a new one is made.
        if (request.Entity.unpack(*_world, entity)) {
            component = _timelines->try_get(entity);
            if (!component) component = &_timelines->add(entity);
            component->SpawnedFromPool = true;
        } else {
            entity = _world->new_entity();
            component = &_timelines->add(entity);
        }
        InitTimeline(*component, request, entity);
    }
}

void TimelineSystem::InitTimeline(TimelineComponent& component, const TimelineEvent& request,
                                  plat::ecs::Entity entity) {
    // 1. Asset and clock.
    plat::DirectorUpdateMode clock = plat::DirectorUpdateMode::UnscaledGameTime;
    // A director that comes with the request takes precedence over the configuration: its own
    // asset plays, on the unscaled clock. Otherwise the tag picks both the asset and the clock. If
    // neither gives a timeline, a fresh component has a null asset, which the steps below accept.
    if (plat::PlayableDirector* supplied = request.Director.try_get()) {
        component.Timeline = supplied->playable_asset();
    } else if (const ThemedTimeline* themed = _config ? _config->GetThemedTimeline(request.Tag) : nullptr) {
        component.Timeline = themed->Timeline;
        component.Tag = request.Tag;
        clock = themed->DirectorUpdateMode;
    }

    // 2. Director, with the receiver and the events template on its object.
    if (!component.Director) {
        if (request.Director) {
            component.Director = request.Director;
        } else {
            plat::Engine* engine = plat::Engine::try_current();
            if (!engine) {
                _log.ErrorFormat("The timeline {0} gets no director: there is no engine; dropped",
                                 request.Tag.ToString());
                // The component lives in the pool, so it must not be touched once its entry is
                // deleted; hence the immediate return.
                _timelines->del(entity);
                return;
            }
            plat::SceneObject& object = engine->create_object("Timeline-" + request.Tag.ToString());
            component.Director = &object.add_component<plat::PlayableDirector>();
        }
    }
    plat::PlayableDirector& director = component.Director.get();
    // The receiver doubles as the sign that this object is already set up. Without the check, each
    // replay on a reused director would add another receiver and another copy of the events
    // template.
    if (!director.owner().get_component<MarkerNotificationReceiver>()) {
        AddReceiver(director.owner());
        if (_config && _config->EventsPrefab && _config->EventsPrefab->root())
            _config->EventsPrefab->instantiate(&director.transform());
        // The producer refuses signals until it has both pointers, so it gets them here, before
        // play can fire any.
        if (auto* producer = director.owner().get_component_in_children<TimelineSystemEventProducer>(true))
            producer->Init(&*_shared, &*_world);
    }
    // A reused component must not carry loops or an active loop over from its last timeline.
    component.Loops.clear();
    component.ActiveLoop.reset();

    // 3. A warm-up only builds the graph once.
    if (request.DontBind) {
        director.rebuild_graph();
        // Deleted before any binding or play, so a warm-up does not remain among the playing
        // timelines.
        _timelines->del(entity);
        return;
    }

    // 4.-6.
    component.OverrideTags = request.OverrideTags;
    component.Loops = BuildLoops(component.Timeline.get(), _log);
    director.set_extrapolation_mode(plat::DirectorWrapMode::None);
    director.set_time_update_mode(clock);
    // Has to come before the bindings, which read their tracks from the director's playable asset
    // and not from the component.
    director.set_playable_asset(component.Timeline);

    // 7.-10. Bindings.
    InitAnimator(component);
    InitSignal(component);
    // The animation tracks are bound by now, but a player animator that is new to the registry
    // makes AddAnimator bind them again.
    InitPlayerAnimator();
    InitCamera(component);

    // 11.
    director.play();
}

void TimelineSystem::InitAnimator(TimelineComponent& component) {
    plat::PlayableDirector* director = component.Director.try_get();
    // AddAnimator and CheckLoopEvents call this for timelines whose director may be gone by now.
    if (!director || !director->playable_asset()) return;
    const std::shared_ptr<plat::TimelineAsset>& asset = director->playable_asset();
    // A loaded asset's tracks stay as they are; only another asset is searched again.
    if (component.AnimationTracksOf != asset) {
        component.AnimationTracks.clear();
        for (std::size_t i = 0; i < asset->tracks.size(); ++i)
            if (dynamic_cast<const TubewayAnimationTrack*>(asset->tracks[i].get()))
                component.AnimationTracks.push_back(i);
        component.AnimationTracksOf = asset;
    }
    for (const std::size_t i : component.AnimationTracks) {
        // The static_cast relies on the stored indexes, which were picked by a dynamic_cast on
        // this same asset; they go stale if its track list changes.
        const auto& animation = static_cast<const TubewayAnimationTrack&>(*asset->tracks[i]);
        common::DataTag tag = animation.AnimatorTag;
        // Pairs apply in order to the tag as replaced so far: with A to B followed by B to C, a
        // track tagged A ends up with C.
        for (const OverrideTag& pair : component.OverrideTags)
            if (tag == pair.Base) tag = pair.Override;
        // The binding is set even when no animator is found, so a removed animator does not stay
        // bound.
        director->set_binding(animation, plat::Handle<plat::Object>(GetAnimator(tag)));
    }
}

void TimelineSystem::InitSignal(TimelineComponent& component) {
    plat::PlayableDirector& director = component.Director.get();
    if (!director.playable_asset()) return;
    // The receiver is looked for under the director's object, where the events template was
    // placed, so this has to run after that step. One receiver serves all signal tracks.
    auto* receiver = director.owner().get_component_in_children<plat::SignalReceiver>(true);
    for (const auto& track : director.playable_asset()->tracks)
        if (const auto* signals = dynamic_cast<const plat::SignalTrack*>(track.get()))
            director.set_binding(*signals, plat::Handle<plat::Object>(receiver));
}

void TimelineSystem::InitPlayerAnimator() {
    for (const plat::ecs::Entity e : *_players) {
        const plat::Handle<plat::Animator>& animator = _playerReferences->get(e).Animator;
        if (!animator) continue;
        // Runs for each bound request; a pair already known changes nothing, so repeats cost no
        // new bindings.
        AddAnimator(common::DataTags::Animation::Player, animator);
        // Only one receiver per animator object, however many timelines are started.
        if (!animator->owner().get_component<MarkerNotificationReceiver>()) AddReceiver(animator->owner());
    }
}

void TimelineSystem::InitCamera(TimelineComponent& component) {
    plat::PlayableDirector& director = component.Director.get();
    if (!director.playable_asset()) return;
    // Cameras in entity order: of several with one tag, the last one's shots stay.
    for (const plat::ecs::Entity e : *_virtualCameras) {
        const VirtualCameraComponent& camera = _virtualCameraPool->get(e);
        plat::VirtualCamera* virtualCamera = camera.VirtualCamera.try_get();
        if (!virtualCamera) continue;
        for (const auto& track : director.playable_asset()->tracks) {
            const auto* shots = dynamic_cast<const TubewayCameraTrack*>(track.get());
            if (!shots) continue;
            for (const plat::TimelineClip& clip : shots->clips) {
                auto* shot = dynamic_cast<TubewayCameraRigShot*>(clip.asset.get());
                if (!shot || shot->VirtualCameraTag != camera.CameraTag) continue;
                // Written into the shot asset itself, from which create_playable hands it to the
                // playable; InitTimeline therefore calls this before play.
                shot->VirtualCamera = virtualCamera;
                // The track's binding is the brain above the matched camera. A later match on the
                // same track replaces it.
                auto* brain = virtualCamera->owner().get_component_in_parent<plat::CameraBrain>(true);
                director.set_binding(*shots, plat::Handle<plat::Object>(brain));
            }
        }
    }
}

void TimelineSystem::AddReceiver(plat::SceneObject& object) {
    object.add_component<MarkerNotificationReceiver>().Init(&*_shared);
}

void TimelineSystem::CheckLoopEvents() {
    TimelineLoopEvent loop;
    // Only the last loop request of a run counts, and it applies to each playing timeline that has
    // a director.
    const bool found = _shared->TimelineEvents.Last(loop);
    for (const plat::ecs::Entity e : *_playing) {
        TimelineComponent& component = _timelines->get(e);
        plat::PlayableDirector* director = component.Director.try_get();
        if (found && director) {
            switch (loop.Type) {
                case TimelineLoopType::Start:
                    // Cleared first, so an id this timeline does not have leaves it with no active
                    // loop.
                    component.ActiveLoop.reset();
                    for (const TimelineLoop& l : component.Loops)
                        if (l.Id == loop.Id) {
                            component.ActiveLoop = l;
                            break;
                        }
                    break;
                case TimelineLoopType::Loop:
                    // With an active loop from 2 to 5 s, Loop sets the time back to 2, while
                    // SkipToEnd sets it to 5 and leaves the loop.
                    if (component.ActiveLoop) director->set_time(component.ActiveLoop->StartTime);
                    break;
                case TimelineLoopType::SkipToEnd:
                    if (component.ActiveLoop) {
                        director->set_time(component.ActiveLoop->EndTime);
                        component.ActiveLoop.reset();
                    } else {
                        // With no active loop, the first table entry that starts strictly later is
                        // skipped: at 1 s, with loops 2 to 5 and 8 to 9, the time becomes 5. The
                        // table keeps marker order, which decides which entry is first. With none
                        // ahead, the time stays.
                        for (const TimelineLoop& l : component.Loops)
                            if (l.StartTime > director->time()) {
                                director->set_time(l.EndTime);
                                break;
                            }
                    }
                    break;
            }
        }
        // Done on each run, with or without a loop request, so that tracks follow changes such as
        // RemoveAnimator, which binds nothing itself.
        InitAnimator(component);
    }
}

void TimelineSystem::CheckDestroyTimelineEvents() {
    for (const DestroyTimelineEvent& request : Requests<DestroyTimelineEvent>(_shared->TimelineEvents))
        for (const plat::ecs::Entity e : *_playing) {
            TimelineComponent& component = _timelines->get(e);
            if (component.Tag != request.DataTag) continue;
            // The director is destroyed while the component still gives access to it; the entry
            // goes afterwards.
            if (plat::PlayableDirector* director = component.Director.try_get())
                TimelineComponent::DestroyDirector(*director);
            _timelines->del(e);
        }
}

void TimelineSystem::AddAnimator(common::DataTag tag, const plat::Handle<plat::Animator>& animator) {
    bool added = false;
    for (const plat::ecs::Entity e : *_registryEntities) {
        std::vector<TaggedAnimator>& list = _registries->get(e).Animators;
        const bool known = std::any_of(list.begin(), list.end(), [&](const TaggedAnimator& entry) {
            return entry.Tag == tag && entry.Animator == animator;
        });
        if (known) continue;
        list.push_back(TaggedAnimator{tag, animator});
        added = true;
    }
    // Binding again touches each playing timeline, so it is done only when a registry really
    // changed.
    if (!added) return;
    for (const plat::ecs::Entity e : *_playing) InitAnimator(_timelines->get(e));
}

void TimelineSystem::RemoveAnimator(common::DataTag tag) {
    for (const plat::ecs::Entity e : *_registryEntities)
        std::erase_if(_registries->get(e).Animators, [&](const TaggedAnimator& entry) { return entry.Tag == tag; });
}

plat::Animator* TimelineSystem::GetAnimator(common::DataTag tag) {
    const plat::ecs::Entity first = _registryEntities->first();
    if (first == plat::ecs::kNoEntity) return nullptr;
    for (const TaggedAnimator& entry : _registries->get(first).Animators)
        if (entry.Tag == tag) return entry.Animator.try_get();
    return nullptr;
}

}  // namespace zarn::tubeway2

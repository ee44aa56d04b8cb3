/*
 * Moves a time along a timeline asset and applies what lies there: play, set_time and advance
 * settle the time, and evaluate_at then writes animation clips, runs the clip tracks' mixers and
 * sends the markers passed, in that order. The passage still to be notified is held in from_ and
 * from_inclusive_, which carry over from one evaluation to the next. Per-track state in tracks_
 * runs parallel to the asset's track list by index and lives from rebuild_graph to release_graph.
 * Mixers, receivers and destroy callbacks may call back into the director, so state is updated or
 * copied before they run.
 */
#include "platform/timeline/playable_director.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/timeline/clip_track.hpp"
#include "platform/timeline/notification_receiver.hpp"
#include "platform/timeline/playable_behaviour.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "platform/timeline/timeline_module.hpp"

namespace plat {

namespace {

// A component stands for the object that owns it. Null, or an object of another kind, gives null.
SceneObject* object_of(Object* bound) {
    if (auto* c = dynamic_cast<Component*>(bound)) return &c->owner();
    return dynamic_cast<SceneObject*>(bound);
}

// A binding may name the animator itself, or an object or sibling component whose object carries
// one.
Animator* animator_of(Object* bound) {
    if (auto* a = dynamic_cast<Animator*>(bound)) return a;
    SceneObject* object = object_of(bound);
    return object ? object->get_component<Animator>() : nullptr;
}

}  // namespace

PlayableDirector::PlayableDirector() = default;

// Leaves the module first, so that a running phase no longer reaches this director, then lets the
// behaviours hear of their end.
PlayableDirector::~PlayableDirector() {
    if (module_) module_->remove(*this);
    release_graph();
}

// Without an engine the director joins no module, so no frame step moves it, but evaluate still
// works when called directly.
void PlayableDirector::on_enable() {
    if (Engine* e = engine()) {
        module_ = &TimelineModule::of(*e);
        module_->add(*this);
    }
}

void PlayableDirector::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

// Time, play state and the pending passage stay as they were. Without a graph nothing is built
// until the next play, evaluate or advance.
void PlayableDirector::set_playable_asset(std::shared_ptr<TimelineAsset> asset) {
    asset_ = std::move(asset);
    if (graph_) rebuild_graph();
}

double PlayableDirector::duration() const noexcept { return asset_ ? asset_->duration : 0.0; }

// Evaluates nothing itself. NaN and infinities throw, negative times become 0, and a time past the
// end is kept as given.
void PlayableDirector::set_time(double time) {
    if (!std::isfinite(time)) throw ArgumentOutOfRangeException("time", "A director's time is finite.");
    time_ = std::max(0.0, time);
    from_ = time_;
    from_inclusive_ = true;
}

void PlayableDirector::play() {
    if (!graph_) rebuild_graph();
    // Resuming from a pause leaves from_ alone, so a marker sent before the pause is not sent
    // again. From a stop the passage restarts at time_, which may be a time set beforehand: after
    // set_time(2), play starts at 2 and includes a marker there.
    if (state_ == PlayState::Stopped) {
        // Wrap mode none leaves the time at the end when it stops, so playing again has to rewind
        // first.
        if (wrap_mode_ == DirectorWrapMode::None && asset_ && time_ >= duration()) time_ = 0.0;
        from_ = time_;
        from_inclusive_ = true;
    }
    state_ = PlayState::Playing;
}

void PlayableDirector::pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::stop() {
    state_ = PlayState::Stopped;
    time_ = 0.0;
    from_ = 0.0;
    from_inclusive_ = true;
    // Released last, so that on_playable_destroy callbacks find the director already stopped at 0.
    release_graph();
}

void PlayableDirector::evaluate() {
    if (!graph_) rebuild_graph();
    // Evaluating twice at one time sends its markers once: the first call leaves from_ at time_
    // and exclusive, so the second has an empty passage.
    evaluate_at(from_, from_inclusive_, time_);
}

void PlayableDirector::advance(double dt) {
    if (state_ != PlayState::Playing || update_mode_ == DirectorUpdateMode::Manual || dt < 0.0) return;
    if (!graph_) rebuild_graph();
    const double length = duration();
    const double next = time_ + dt;
    // Landing exactly on the length counts as reaching the end. Without an asset the length is 0
    // but the time still runs on.
    if (next < length || !asset_) {
        time_ = next;
        evaluate_at(from_, from_inclusive_, time_, dt);
        return;
    }
    switch (wrap_mode_) {
        case DirectorWrapMode::Hold:
            time_ = length;
            // Later frames come here again and rewrite the end pose, but their passage runs from
            // the end, exclusive, to the end, so no marker repeats.
            evaluate_at(from_, from_inclusive_, time_, dt);
            break;
        case DirectorWrapMode::None:
            time_ = length;
            evaluate_at(from_, from_inclusive_, time_, dt);
            // Set after the evaluation, so mixers and receivers still see a playing director in
            // the last one.
            state_ = PlayState::Stopped;
            release_graph();
            break;
        case DirectorWrapMode::Loop:
            time_ = length;
            evaluate_at(from_, from_inclusive_, time_, dt);
            // A loop without length has nothing to go round, and fmod by zero would give NaN.
            if (length <= 0.0) break;
            // The step is split at the end so that markers on both sides are passed. With length
            // 10, time 9.5 and dt 1, the first evaluation ends at 10 and the second covers 0 to
            // 0.5, including 0. The second passes a delta of 0, as the first already reported the
            // whole dt.
            time_ = std::fmod(next, length);
            evaluate_at(0.0, true, time_);
            break;
    }
}

void PlayableDirector::evaluate_at(double from, bool inclusive, double to, double dt) {
    // Moved on before any callback runs, so that a set_time made by a mixer or receiver is not
    // overwritten afterwards. The old passage lives on in the parameters.
    from_ = to;
    from_inclusive_ = false;
    if (!asset_) return;
    write_clips(to);
    process_mixers(to, dt);
    notify(from, inclusive, to);
}

void PlayableDirector::process_mixers(double time, double dt) {
    // Keeps the asset alive whatever a mixer changes.
    const std::shared_ptr<TimelineAsset> asset = asset_;
    // A mixer may stop the director or rebuild its graph. The changed count then ends the loop,
    // because tracks_ no longer belongs to the graph being processed.
    const unsigned generation = graph_generation_;
    const bool playing = state_ == PlayState::Playing;
    const Playable self{true, 1.0f, time, duration(), playing};
    const FrameData info{static_cast<float>(dt)};
    std::vector<PlayableInput> inputs;
    // The smaller of both sizes guards against an asset whose track list changed after the graph
    // was built.
    for (std::size_t i = 0; i < std::min(tracks_.size(), asset->tracks.size()); ++i) {
        const auto* track = dynamic_cast<const ClipTrack*>(asset->tracks[i].get());
        if (!track || track->muted || !tracks_[i].mixer) continue;
        // These copies share ownership, so the mixer and its inputs outlive a release made from
        // inside process_frame.
        const std::shared_ptr<PlayableBehaviour> mixer = tracks_[i].mixer;
        const std::vector<std::shared_ptr<PlayableBehaviour>> behaviours = tracks_[i].inputs;
        inputs.clear();
        for (std::size_t j = 0; j < std::min(behaviours.size(), track->clips.size()); ++j) {
            const TimelineClip& clip = track->clips[j];
            // Clips outside the current time are passed too, which keeps input j matched to clip
            // j. For a clip at 2 lasting 3 seconds, time 6 gives local 4: its playable shows time
            // 3 and is not playing. The inner max keeps the clamp's bounds in order if a duration
            // is negative.
            const double local = time - clip.start;
            const bool under = local >= 0.0 && local <= clip.duration;
            inputs.push_back(
                {Playable{true, clip.weight_at(local), std::clamp(local, 0.0, std::max(0.0, clip.duration)),
                          clip.duration, playing && under},
                 behaviours[j].get()});
        }
        try {
            mixer->process_frame(self, inputs, info, binding(*track));
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
        if (generation != graph_generation_) return;
    }
}

void PlayableDirector::notify(double from, bool inclusive, double to) {
    struct Due {
        double time;
        const TrackAsset* track;  // null: the marker track
        const Marker* marker;
    };
    std::vector<Due> due;
    auto collect = [&](const TrackAsset* track, const std::vector<std::unique_ptr<Marker>>& markers) {
        for (const auto& m : markers) {
            if (!m) continue;
            // The passage is open at its start and closed at its end, unless inclusive. From 1 to
            // 3, a marker at 3 is due and one at 1 is not, since the evaluation that ended at 1
            // sent it.
            const bool after = inclusive ? m->time >= from : m->time > from;
            if (after && m->time <= to) due.push_back({m->time, track, m.get()});
        }
    };
    // Keeps the asset alive whatever a receiver changes.
    const std::shared_ptr<TimelineAsset> asset = asset_;
    // A mixer that ran just before may have taken the asset away.
    if (!asset) return;
    collect(nullptr, asset->markers);
    for (const auto& track : asset->tracks)
        if (track && !track->muted) collect(track.get(), track->markers);
    if (due.empty()) return;
    // Stable, so markers at equal times keep the order collected: the marker track first, then the
    // tracks in asset order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });

    const Playable origin{true, 1.0f, to, duration(), state_ == PlayState::Playing};
    std::vector<INotificationReceiver*> receivers;
    for (const Due& d : due) {
        // Looked up anew for each marker, so a rebinding made by an earlier receiver counts for
        // the later ones.
        SceneObject* object = object_of(receivers_object(d.track));
        if (!object) continue;
        receivers = object->get_components<INotificationReceiver>();
        const NotificationContext context{this, d.track};
        for (INotificationReceiver* receiver : receivers) {
            if (auto* c = dynamic_cast<Component*>(receiver); c && !Handle<Component>(c)) continue;
            try {
                receiver->on_notify(origin, *d.marker, context);
            } catch (...) {
                ConsoleSink::instance().write_exception(std::current_exception());
            }
        }
    }
}

Object* PlayableDirector::receivers_object(const TrackAsset* track) const {
    if (!track) return &owner();
    return binding(*track);
}

void PlayableDirector::write_clips(double time) {
    const std::size_t count = std::min(tracks_.size(), asset_->tracks.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto* track = dynamic_cast<const AnimationTrack*>(asset_->tracks[i].get());
        if (!track || track->muted) continue;
        Animator* animator = animator_of(binding(*track));
        if (!animator) continue;
        TrackState& state = tracks_[i];
        // Adds unresolved entries after invalidate or a new graph, and leaves those already
        // resolved untouched.
        state.clips.resize(track->clips.size());
        for (std::size_t j = 0; j < track->clips.size(); ++j) {
            const AnimationTrackClip& clip = track->clips[j];
            const double local = time - clip.start;
            // Both ends count as inside. With clips at 0–2 and 2–4, time 2 writes both, in list
            // order.
            if (!clip.clip || local < 0.0 || local > clip.duration) continue;
            ClipState& cs = state.clips[j];
            if (!cs.resolved) {
                // Set before resolving, so a curve without a target is warned about once and not
                // at each evaluation.
                cs.resolved = true;
                Engine* engine = this->engine() ? this->engine() : Engine::try_current();
                cs.targets.resolve(animator->transform(), *clip.clip, engine ? &engine->type_registry() : nullptr,
                                   [&](const AnimationCurveBinding& b) {
                                       ConsoleSink::instance().write(LogSeverity::Warning, "Timeline",
                                                                     "The clip '" + clip.clip->name() + "' of track '" +
                                                                         track->name + "' of director '" +
                                                                         owner().name() + "' animates " +
                                                                         ClipCurveTargets::describe(b) +
                                                                         ", which is not there or not animatable.");
                                   });
            }
            // clip_in skips the head of the source: at time 5, a clip starting at 3 with clip_in
            // 0.5 is sampled at 2.5.
            cs.targets.write(*clip.clip, static_cast<float>(local + clip.clip_in));
        }
    }
}

void PlayableDirector::set_binding(const TrackAsset& track, Handle<Object> object) {
    for (auto& [t, bound] : bindings_)
        if (t == &track) {
            // Setting the same object again keeps the resolved targets. A change drops those of
            // all tracks, not just this one.
            if (!(bound == object)) {
                bound = std::move(object);
                invalidate();
            }
            return;
        }
    bindings_.emplace_back(&track, std::move(object));
    invalidate();
}

Object* PlayableDirector::binding(const TrackAsset& track) const {
    for (const auto& [t, bound] : bindings_)
        if (t == &track) return bound.try_get();
    return nullptr;
}

void PlayableDirector::invalidate() {
    // Mixers and inputs stay, since they do not depend on the bindings. Targets are resolved again
    // by the next write_clips.
    for (TrackState& t : tracks_) t.clips.clear();
}

void PlayableDirector::rebuild_graph() {
    release_graph();
    // Set even without an asset, so that an empty graph counts as built and is not rebuilt at each
    // step.
    graph_ = true;
    if (!asset_) return;
    tracks_.resize(asset_->tracks.size());
    outputs_ = static_cast<int>(asset_->tracks.size()) + (asset_->markers.empty() ? 0 : 1);
    for (std::size_t i = 0; i < asset_->tracks.size(); ++i) {
        const auto* track = dynamic_cast<const ClipTrack*>(asset_->tracks[i].get());
        // Other kinds of track keep an empty entry, so that index i means the same track in
        // tracks_ and in the asset.
        if (!track) continue;
        TrackState& state = tracks_[i];
        // A clip without an asset still adds a null input, which keeps inputs and clips aligned.
        for (const TimelineClip& clip : track->clips)
            state.inputs.push_back(clip.asset ? std::shared_ptr<PlayableBehaviour>(clip.asset->create_playable())
                                              : nullptr);
        state.mixer = track->create_track_mixer(static_cast<int>(track->clips.size()));
    }
}

void PlayableDirector::release_graph() {
    const bool had = graph_;
    // Taken out of the member and the flags cleared before any callback, so a behaviour that calls
    // stop from on_playable_destroy finds nothing left to release and none is told twice.
    std::vector<TrackState> released = std::move(tracks_);
    tracks_.clear();
    graph_ = false;
    outputs_ = 0;
    if (had) ++graph_generation_;
    auto destroy = [](const std::shared_ptr<PlayableBehaviour>& behaviour) {
        if (!behaviour) return;
        try {
            behaviour->on_playable_destroy();
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    };
    for (const TrackState& state : released) {
        destroy(state.mixer);
        for (const auto& input : state.inputs) destroy(input);
    }
}

// Time, play state and bindings are not among the registered fields.
void PlayableDirector::reflect(TypeBuilder<PlayableDirector>& t) {
    t.field("playableAsset", &PlayableDirector::asset_)
        .field("timeUpdateMode", &PlayableDirector::update_mode_)
        .field("extrapolationMode", &PlayableDirector::wrap_mode_);
}

}  // namespace plat

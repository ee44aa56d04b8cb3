/*
 * Keeps the enabled directors sorted by instance id and advances them in the animation phase.
 * Directors add and remove themselves as they are enabled, disabled or destroyed, which can happen
 * while the phase is running, so it walks a copy.
 */
#include "platform/timeline/timeline_module.hpp"

#include <algorithm>

#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/timeline/playable_director.hpp"

namespace plat {

TimelineModule& TimelineModule::of(Engine& engine) {
    if (TimelineModule* m = engine.module<TimelineModule>()) return *m;
    return engine.add_module(std::make_unique<TimelineModule>());
}

TimelineModule::~TimelineModule() = default;

void TimelineModule::add(PlayableDirector& director) {
    const auto less = [](const PlayableDirector* a, const PlayableDirector* b) {
        return a->instance_id() < b->instance_id();
    };
    // The binary search relies on the list staying sorted, and also finds a director that is
    // already in it.
    const auto it = std::lower_bound(directors_.begin(), directors_.end(), &director, less);
    if (it != directors_.end() && *it == &director) return;
    directors_.insert(it, &director);
}

void TimelineModule::remove(PlayableDirector& director) {
    std::erase(directors_, &director);
    // Nulled rather than erased, because on_phase may be iterating over this list and erasing
    // would shift its elements.
    std::replace(running_.begin(), running_.end(), &director, static_cast<PlayableDirector*>(nullptr));
}

void TimelineModule::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Animation) return;
    const Time& time = engine.time();
    // A director's notifications may disable others (they leave the list) or enable new ones
    // (they move from the next frame).
    running_ = directors_;
    // A reference to the slot, so that an entry nulled by remove during the loop is seen and
    // skipped.
    for (PlayableDirector*& director : running_) {
        if (!director) continue;
        const bool scaled = director->time_update_mode() == DirectorUpdateMode::GameTime;
        try {
            director->advance(scaled ? time.delta : time.unscaled_delta);
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    running_.clear();
}

}  // namespace plat

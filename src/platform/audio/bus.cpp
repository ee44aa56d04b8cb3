/*
 * Forwards each call on a bus handle to the shared middleware state, locking the weak pointer for
 * the length of the call and looking the path up afresh.
 */
#include "platform/audio/bus.hpp"

#include "platform/audio/middleware_state.hpp"

namespace plat::audio {

void Bus::set_mute(bool mute) {
    // The setters search the map directly because find_bus returns a const record; a path with no
    // record is left alone, not added.
    if (const auto s = state_.lock())
        if (auto it = s->buses.find(path_); it != s->buses.end()) it->second.muted = mute;
}

bool Bus::muted() const {
    // The locked pointer must outlive the use of bus, which points into the state's map.
    const auto s = state_.lock();
    const detail::BusRecord* bus = s ? s->find_bus(path_) : nullptr;
    return bus ? bus->muted : true;
}

void Bus::set_volume(float volume) {
    if (const auto s = state_.lock())
        if (auto it = s->buses.find(path_); it != s->buses.end()) it->second.volume = volume;
}

float Bus::volume() const {
    const auto s = state_.lock();
    const detail::BusRecord* bus = s ? s->find_bus(path_) : nullptr;
    return bus ? bus->volume : 0.0f;
}

bool Bus::audible() const {
    const auto s = state_.lock();
    return s && s->audible(path_);
}

float Bus::effective_volume() const {
    const auto s = state_.lock();
    return s ? s->effective_volume(path_) : 0.0f;
}

}  // namespace plat::audio

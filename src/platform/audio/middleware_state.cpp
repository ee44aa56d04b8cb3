/*
 * Holds the lookups, bus arithmetic and log writing that the middleware's handles share. Whether a
 * bus is audible follows from its effective volume, which multiplies settings from the bus up to
 * the root. Stopping an instance changes its record and then logs it, and each log entry asks for
 * the audibility of the instance's bus at that moment.
 */
#include "platform/audio/middleware_state.hpp"

namespace plat::audio::detail {

InstanceRecord* MiddlewareState::find(std::uint64_t id, bool include_released) {
    const auto it = instances.find(id);
    if (it == instances.end() || (it->second.released && !include_released)) return nullptr;
    return &it->second;
}

const BusRecord* MiddlewareState::find_bus(const std::string& path) const {
    const auto it = buses.find(path);
    return it == buses.end() ? nullptr : &it->second;
}

namespace {

// The path itself, then each ancestor up to "bus:/".
template <class Fn>
void walk_up(const std::string& path, Fn&& fn) {
    // For "bus:/sfx/ui" this visits "bus:/sfx/ui", "bus:/sfx" and "bus:/".
    std::string p = path;
    while (true) {
        fn(p);
        if (p == "bus:/") return;
        const auto slash = p.find_last_of('/');
        // Ends the walk for a path that has no slash at index 4 or later, which could not be
        // shortened to the root.
        if (slash == std::string::npos || slash < 4) return;
        // Index 4 is the root's own slash, which must be kept; cutting there would leave "bus:".
        p = slash == 4 ? "bus:/" : p.substr(0, slash);
    }
}

}  // namespace

bool MiddlewareState::audible(const std::string& path) const { return effective_volume(path) > 0.0f; }

float MiddlewareState::effective_volume(const std::string& path) const {
    // An unknown bus is silent, whereas an ancestor without a record is skipped below and changes
    // nothing.
    if (!find_bus(path)) return 0.0f;
    float volume = 1.0f;
    walk_up(path, [&](const std::string& p) {
        // Volumes of 0.5 on the bus and 0.8 on its parent give 0.4. A mute sets 0, and later
        // factors keep it there.
        if (const BusRecord* bus = find_bus(p)) volume = bus->muted ? 0.0f : volume * bus->volume;
    });
    return volume;
}

void MiddlewareState::write(PlayLogEntry::Kind kind, std::uint64_t id, const InstanceRecord& instance) {
    PlayLogEntry entry;
    entry.kind = kind;
    entry.instance = id;
    entry.event = instance.event.guid;
    entry.event_name = instance.event.name;
    entry.bus = instance.event.bus;
    entry.time = time;
    entry.pitch = instance.pitch;
    entry.audible = audible(instance.event.bus);
    log.push_back(std::move(entry));
}

void MiddlewareState::stop(std::uint64_t id, InstanceRecord& instance, bool immediate) {
    if (instance.state == PlaybackState::Stopped) return;
    // A fade under way is not restarted by a second soft stop, but an immediate stop may cut it
    // short and logs another Stop entry.
    if (instance.state == PlaybackState::Stopping && !immediate) return;
    const bool fades = !immediate && instance.event.fade_out > 0.0f;
    instance.state = fades ? PlaybackState::Stopping : PlaybackState::Stopped;
    // Elapsed now measures the fade, so the playing time must not carry over.
    instance.elapsed = 0.0f;
    write(PlayLogEntry::Kind::Stop, id, instance);
    // Relies on write having just appended this stop's entry at the back of the log.
    log.back().immediate = immediate;
}

}  // namespace plat::audio::detail

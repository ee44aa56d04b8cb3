/*
 * Defines the records for events, banks, buses and instances, and the state that owns them in
 * maps. Handles reach a record by its key, a path or an id, through the find functions, and keep
 * no pointer between calls. The state's methods work on those records and append to its log.
 */
#pragma once

// The middleware's records, shared by it and the handles it gives out. Private to the module.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_guid.hpp"
#include "platform/audio/play_log.hpp"
#include "platform/audio/playback_state.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/transform.hpp"

namespace plat::audio::detail {

struct EventRecord {
    Guid guid{};
    std::string name, bus, bank;
    float length = 0.0f;
    bool looping = false;
    float fade_out = 0.0f;
};

struct BankRecord {
    std::vector<EventRecord> events;
    int loads = 0;
};

struct BusRecord {
    bool muted = false;
    float volume = 1.0f;
};

struct InstanceRecord {
    // A copy by value, so the instance does not depend on the bank's event list staying in place.
    EventRecord event;
    PlaybackState state = PlaybackState::Stopped;
    float elapsed = 0.0f;  // of the one-shot, or of the fade while stopping
    float pitch = 1.0f;
    Vec3 position{0.0f};
    Handle<Transform> attached;
    // Hides the record from find unless the caller asks for released instances too.
    bool released = false;
};

struct MiddlewareState {
    bool has_catalog = false;
    std::map<std::string, BankRecord> banks;
    // The transparent comparator allows lookup by string_view without building a string.
    std::map<std::string, BusRecord, std::less<>> buses;
    std::map<std::uint64_t, InstanceRecord> instances;
    // Starts at 1, while a default-made handle carries id 0.
    std::uint64_t next_id = 1;
    std::vector<PlayLogEntry> log;
    double time = 0.0;

    // The pointer stays valid while other entries come and go, until this entry itself is erased;
    // null when not found.
    InstanceRecord* find(std::uint64_t id, bool include_released = false);
    const BusRecord* find_bus(const std::string& path) const;
    // Through the bus's ancestors.
    bool audible(const std::string& path) const;
    float effective_volume(const std::string& path) const;
    void write(PlayLogEntry::Kind kind, std::uint64_t id, const InstanceRecord& instance);
    // Expects instance to be the record of id; does nothing if it is already Stopped.
    void stop(std::uint64_t id, InstanceRecord& instance, bool immediate);
};

}  // namespace plat::audio::detail

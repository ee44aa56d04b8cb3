/*
 * Implements the instance handle as an id plus a weak pointer, resolved anew by lookup at the
 * start of each operation. Queries fall back to a neutral value when no record is found, and
 * commands return without effect. Starting, releasing and changing pitch update the record first
 * and then log it, while stopping is left to the shared state.
 */
#include "platform/audio/event_instance.hpp"

#include "platform/audio/middleware_state.hpp"

namespace plat::audio {
namespace {

// The state and the instance's record, both null when the handle is invalid.
struct Found {
    // Holds the state alive for as long as the raw record pointer is in use, since the record
    // lives inside the state's map.
    std::shared_ptr<detail::MiddlewareState> state;
    detail::InstanceRecord* record = nullptr;
};

Found lookup(const std::weak_ptr<detail::MiddlewareState>& weak, std::uint64_t id) {
    Found f{weak.lock()};
    // find is called without include_released, so a released instance counts as not found even
    // while its record still exists.
    if (f.state) f.record = f.state->find(id);
    return f;
}

}  // namespace

bool EventInstance::valid() const { return lookup(state_, id_).record != nullptr; }

Guid EventInstance::event() const {
    const Found f = lookup(state_, id_);
    return f.record ? f.record->event.guid : Guid{};
}

void EventInstance::start() {
    const Found f = lookup(state_, id_);
    if (!f.record) return;
    // Starting an instance that already plays restarts it: elapsed returns to 0 and a further
    // Start entry is logged.
    f.record->state = PlaybackState::Playing;
    f.record->elapsed = 0.0f;
    f.state->write(PlayLogEntry::Kind::Start, id_, *f.record);
}

void EventInstance::stop(StopMode mode) {
    const Found f = lookup(state_, id_);
    if (f.record) f.state->stop(id_, *f.record, mode == StopMode::Immediate);
}

void EventInstance::release() {
    const Found f = lookup(state_, id_);
    if (!f.record) return;
    // From here on lookup fails for this id, so the log entry has to be written through the record
    // already in hand.
    f.record->released = true;
    f.state->write(PlayLogEntry::Kind::Released, id_, *f.record);
}

void EventInstance::set_pitch(float pitch) {
    const Found f = lookup(state_, id_);
    if (!f.record) return;
    f.record->pitch = pitch;
    // Written after the assignment because the log entry copies its pitch from the record.
    f.state->write(PlayLogEntry::Kind::Pitch, id_, *f.record);
}

float EventInstance::pitch() const {
    const Found f = lookup(state_, id_);
    return f.record ? f.record->pitch : 1.0f;
}

void EventInstance::set_3d(const Vec3& position) {
    if (const Found f = lookup(state_, id_); f.record) f.record->position = position;
}

Vec3 EventInstance::position() const {
    const Found f = lookup(state_, id_);
    return f.record ? f.record->position : Vec3(0.0f);
}

void EventInstance::attach(Transform& transform) {
    if (const Found f = lookup(state_, id_); f.record) f.record->attached = Handle<Transform>(transform);
}

std::optional<PlaybackState> EventInstance::playback_state() const {
    const Found f = lookup(state_, id_);
    if (!f.record) return std::nullopt;
    return f.record->state;
}

}  // namespace plat::audio

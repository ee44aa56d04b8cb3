#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/audio/audio_guid.hpp"
#include "platform/audio/playback_state.hpp"
#include "platform/base/math_types.hpp"

namespace plat {
class Transform;
}

namespace plat::audio {

namespace detail {
struct MiddlewareState;
}

// A weak handle to one playing (or playable) sound. Invalid by default, when its event's bank
// is not loaded, once released, and once its middleware is gone; calls on an invalid handle do
// nothing and its playback state cannot be read. A released sound plays on until it stops and
// is then destroyed.
class EventInstance {
public:
    EventInstance() = default;

    bool valid() const;
    std::uint64_t id() const noexcept { return id_; }
    Guid event() const;

    void start();
    void stop(StopMode mode);
    void release();
    void set_pitch(float pitch);
    // 1 when invalid.
    float pitch() const;
    void set_3d(const Vec3& position);
    Vec3 position() const;
    // Follows the transform's world position from the next audio phase on.
    void attach(Transform& transform);
    std::optional<PlaybackState> playback_state() const;

private:
    friend class AudioMiddleware;
    EventInstance(std::weak_ptr<detail::MiddlewareState> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::MiddlewareState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace plat::audio

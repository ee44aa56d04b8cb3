#pragma once

#include <memory>
#include <string>

namespace plat::audio {

namespace detail {
struct MiddlewareState;
}

// A mixer bus by path. Muting or turning down a bus does so for every bus below it: muted()
// and volume() are the bus's own settings, audible() and effective_volume() what holds through
// its ancestors. A bus outlived by its middleware reads as muted at volume 0 and ignores writes.
class Bus {
public:
    const std::string& path() const noexcept { return path_; }
    void set_mute(bool mute);
    bool muted() const;
    void set_volume(float volume);
    float volume() const;
    bool audible() const;
    float effective_volume() const;

private:
    friend class AudioMiddleware;
    Bus(std::weak_ptr<detail::MiddlewareState> state, std::string path)
        : state_(std::move(state)), path_(std::move(path)) {}
    std::weak_ptr<detail::MiddlewareState> state_;
    std::string path_;
};

}  // namespace plat::audio

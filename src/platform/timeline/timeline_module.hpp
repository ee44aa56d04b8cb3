#pragma once

#include <vector>

#include "platform/engine/module.hpp"

namespace plat {

class PlayableDirector;

// Moves the playing directors active and enabled in the scene once per frame in the animation
// phase, in creation order: the game clock by the scaled delta, the unscaled and the audio
// clock by the unscaled one; manual directors stay.
class TimelineModule final : public EngineModule {
public:
    // The engine's timeline module, added on first use.
    static TimelineModule& of(Engine& engine);

    TimelineModule() = default;
    ~TimelineModule() override;
    TimelineModule(const TimelineModule&) = delete;
    TimelineModule& operator=(const TimelineModule&) = delete;

    void on_phase(Phase phase, Engine& engine) override;
    std::size_t director_count() const noexcept { return directors_.size(); }

private:
    friend class PlayableDirector;
    void add(PlayableDirector& director);
    void remove(PlayableDirector& director);

    std::vector<PlayableDirector*> directors_;  // by instance id
    std::vector<PlayableDirector*> running_;    // scratch: the list as the phase began
};

}  // namespace plat

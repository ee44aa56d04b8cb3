#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"

namespace plat {

class ParticleModule;

// Where emitted particles live: moving with the system's object, left behind in the world, or
// moving with another transform.
enum class ParticleSimulationSpace { Local, World, Custom };

inline constexpr EnumEntry<ParticleSimulationSpace> kParticleSimulationSpaceEntries[] = {
    {ParticleSimulationSpace::Local, "Local"},
    {ParticleSimulationSpace::World, "World"},
    {ParticleSimulationSpace::Custom, "Custom"},
};
constexpr std::span<const EnumEntry<ParticleSimulationSpace>> enum_entries(ParticleSimulationSpace) {
    return kParticleSimulationSpaceEntries;
}

// A particle emitter without particles: what the game sees of one is whether it plays, how often
// it was started, and where it simulates. A looping system plays until stopped; another stops by
// itself once its duration has run (in scaled time, in the animation phase).
class ParticleSystem final : public Component {
public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    float duration = 5.0f;  // seconds of one cycle
    bool loop = true;
    ParticleSimulationSpace simulation_space = ParticleSimulationSpace::Local;
    Handle<Transform> custom_simulation_space;  // read while the space is Custom

    // Starts emitting from the beginning of a cycle; a system already playing goes on. Every
    // call counts as one emission.
    void play();
    // The default stop: emission ends, particles already out would fade on their own.
    void stop();
    bool is_playing() const noexcept { return playing_; }
    // Seconds into the current cycle.
    float time() const noexcept { return time_; }
    // Calls of play() since creation.
    std::uint64_t emission_count() const noexcept { return emissions_; }

    static void reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class ParticleModule;
    void advance(float dt);

    bool playing_ = false;
    float time_ = 0.0f;
    std::uint64_t emissions_ = 0;
    ParticleModule* module_ = nullptr;
};

}  // namespace plat

#pragma once

#include <cstdint>
#include <optional>

#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/physics/physics_world.hpp"

namespace zarn::app {

// A swipe in one move and a tap on the game view are recognised two frames after their touch
// (the release's frame, then the next); the runner queues them that much early, so that they
// take effect in the frame they are meant for.
inline constexpr float kSwipeDistance = 400.0f;
inline constexpr std::int64_t kSwipeLead = 2;
inline constexpr std::int64_t kTapLead = 2;

// The scripted player: looks down each lane through the physics world for what stands in the
// way and swipes around it (jump a low one, roll under a high one, change lanes past a full
// one), and taps when the board is charged. It decides only on the script's ticks (1/30 s) and
// counts its cooldowns in ticks; what it decides takes effect two ticks later, in the frame that
// begins that tick, so it plays alike at every frame rate that is a multiple of 30.
class Autopilot {
public:
    static constexpr int kTicksPerSecond = 30;

    // framesPerTick: the frames of one tick at the runner's rate (2 at 60 fps), at least 1.
    Autopilot(plat::Engine& engine, plat::ecs::World& world, int framesPerTick = 2);

    // Called once a frame; acts in the frames that begin a tick.
    void Frame();

private:
    struct Ahead {
        bool low = false, high = false;
    };

    void Tick();
    // Queues the input of a decision to take effect two ticks from now.
    void Decide(bool tap, const plat::Vec2& direction, int cooldownTicks);
    Ahead Look(std::int32_t lane, const plat::Vec3& p) const;
    void Swipe(const plat::Vec2& direction, int cooldownTicks) { Decide(false, direction, cooldownTicks); }

    plat::Engine& _engine;
    plat::ecs::World& _world;
    plat::InputInjector _input;
    plat::LayerMask _mask = plat::kAllLayers;
    int _framesPerTick;
    std::int64_t _frames = 0;
    int _cooldown = 0;
    // The decided input and the frames until it is queued.
    struct Pending {
        bool Tap = false;
        plat::Vec2 Direction{0.0f};
        std::int64_t FramesLeft = 0;
    };
    std::optional<Pending> _pending;
};

}  // namespace zarn::app

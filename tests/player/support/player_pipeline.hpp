#pragma once

#include <memory>

#include "core/ecs/ecs_system_groups.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/systems.hpp"
#include "player/movement/player_fixed_timestep_system.hpp"
#include "player/movement/player_movement_steps.hpp"
#include "player/support/player_scene.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2::testing {

// The player scene driven by the Run state's fixed-step system with the game's whole step
// group, one frame at a time.
class PlayerPipeline : public PlayerScene {
    // Constructed before the steps that keep a reference to it.
    AudioConfig _audio;

public:
    explicit PlayerPipeline(const plat::Vec3& start = plat::Vec3(0.0f, RestY, 0.0f))
        : PlayerScene(start), steps(PlayerMovementSteps::Build(world, shared, common::Log::Null(), config, _audio)) {
        frame = Group({std::make_shared<PlayerFixedTimestepSystem>(common::Log::Null(), steps)});
        frame->init();
    }

    // A frame of delta seconds of game time: as many fixed steps as it holds.
    void Frame(float delta) {
        shared.Time.Delta = delta;
        shared.Time.Total += delta;
        frame->run();
        shared.Events.ResetAll();
    }
    // Exactly one fixed step (a frame of one fixed delta leaves nothing over).
    void FixedStep() { Frame(shared.Time.DeltaFixed); }

    common::EcsGroup steps;
    std::unique_ptr<plat::ecs::Systems> frame;
};

}  // namespace zarn::tubeway2::testing

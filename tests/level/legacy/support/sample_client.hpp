#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/legacy/components/float_pass_data_old.hpp"

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class Actor;
class BaseBehaviourSet;
}  // namespace zarn::gamecore

namespace zarn::runner {
class LevelGenerationSettings;
class LevelGenerator;
class LevelScheduler;
class StartLaneChangeEffect;
class ThemeConfig_Old;
class TimeLimiter;
}  // namespace zarn::runner

namespace zarn::runner::testing {

// The owner of a legacy generator in the sample scene: makes the player actor and its data
// container (with its starting floats), moves the player object forward at _speed and drives
// one pass per frame with its z. Tears everything down when destroyed.
//
// It also plays the parts the library leaves to its users: it attaches the player's behaviour
// sets, moves the player's controller (when one was added) along the scripted path so that it
// records its hits, scripts lane changes and ends each at its target lane, drives every
// affector's physics step, sweeps despawn affectors at the player's position, and consumes the
// pickups gathered for the player.
class SampleClient : public plat::Component {
public:
    SampleClient();
    ~SampleClient() override;

    plat::Handle<LevelScheduler> _scheduler;
    LevelGenerationSettings* _settings = nullptr;
    ThemeConfig_Old* _theme = nullptr;
    plat::Handle<plat::Transform> _player;
    float _speed = 20.0f;
    std::int32_t _actorId = 1;
    std::uint32_t _seed = 1;
    // Floats the player's container starts with (its speeds and gravity, for the curves).
    std::vector<FloatPassData_Old> _startData;
    std::vector<plat::Handle<gamecore::BaseBehaviourSet>> _playerSets;
    plat::Handle<StartLaneChangeEffect> _laneRight, _laneLeft;
    // A second actor whose scene object is _camera, with its own sets (none: no camera actor).
    std::int32_t _cameraActorId = 0;
    plat::Handle<plat::Transform> _camera;
    std::vector<plat::Handle<gamecore::BaseBehaviourSet>> _cameraSets;
    float _laneChangeEvery = 1.5f;
    float _sweepEvery = 0.5f;

    // What the run did, for the tests.
    struct Hit {
        std::string object;
        std::int32_t facing = 0, height = 0, offset = 0, depth = 0;
        float z = 0.0f;
        friend bool operator==(const Hit&, const Hit&) = default;
    };
    struct Collected {
        std::string object;
        float z = 0.0f;
        friend bool operator==(const Collected&, const Collected&) = default;
    };
    std::vector<Hit> Hits;
    std::vector<Collected> Pickups;
    std::int32_t LaneChanges = 0;
    std::int32_t LaneChangesEnded = 0;

    LevelGenerator* Generator() const { return _generator.get(); }
    gamecore::Actor* Player() const { return _actor.get(); }
    gamecore::Actor* Camera() const { return _cameraActor.get(); }

    static void reflect(plat::TypeBuilder<SampleClient>& t);

protected:
    void start() override;
    void update() override;
    void fixed_update() override;
    void on_destroy() override;

private:
    std::shared_ptr<gamecore::Actor> _actor, _cameraActor;
    std::shared_ptr<LevelGenerator> _generator;
    std::unique_ptr<TimeLimiter> _sweepLimiter;
    float _laneTimer = 0.0f, _sweepTimer = 0.0f;

    void ScriptLaneChange(float delta);
    void Move(float delta);
    void Consume();
};

}  // namespace zarn::runner::testing

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "level/legacy/components/float_pass_data_old.hpp"

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class Actor;
}

namespace zarn::runner {
class LevelGenerationSettings;
class LevelGenerator;
class LevelScheduler;
class ThemeConfig_Old;
}  // namespace zarn::runner

namespace zarn::runner::testing {

// The owner of a legacy generator in the sample scene: makes the player actor and its data
// container (with its starting floats), moves the player object forward at _speed and drives
// one pass per frame with its z. Tears everything down when destroyed.
class SampleClient : public plat::Component {
public:
    plat::Handle<LevelScheduler> _scheduler;
    LevelGenerationSettings* _settings = nullptr;
    ThemeConfig_Old* _theme = nullptr;
    plat::Handle<plat::Transform> _player;
    float _speed = 20.0f;
    std::int32_t _actorId = 1;
    std::uint32_t _seed = 1;
    // Floats the player's container starts with (its speeds and gravity, for the curves).
    std::vector<FloatPassData_Old> _startData;

    LevelGenerator* Generator() const { return _generator.get(); }
    gamecore::Actor* Player() const { return _actor.get(); }

    static void reflect(plat::TypeBuilder<SampleClient>& t);

protected:
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    std::shared_ptr<gamecore::Actor> _actor;
    std::shared_ptr<LevelGenerator> _generator;
};

}  // namespace zarn::runner::testing

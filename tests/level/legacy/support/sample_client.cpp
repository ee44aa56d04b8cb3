#include "level/legacy/support/sample_client.hpp"

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/generator/level_generation_settings.hpp"
#include "level/legacy/generator/level_generator.hpp"
#include "level/legacy/generator/level_scheduler.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "level/legacy/services/task_utils.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner::testing {

void SampleClient::start() {
    _actor = gamecore::Actor::Create(_actorId);
    for (const FloatPassData_Old& entry : _startData)
        _actor->Data().Get<gamecore::FloatData>(entry.DatTag.Id()).Value = entry.Value;
    auto random = std::make_shared<gamecore::ZarnRandomInstance>();
    random->SetSeed(_seed);
    _generator = std::make_shared<LevelGenerator>();
    _generator->Initialize(_actor->Data(), _scheduler.get(), *_settings, std::move(random));
}

void SampleClient::update() {
    if (!_generator || !_player) return;
    plat::Transform& player = _player.get();
    const float delta = engine()->time().delta;
    player.set_position(player.position() + plat::Vec3(0.0f, 0.0f, _speed * delta));
    gamecore::TaskUtils::Run(_generator->ProcessAsync(_theme, _actor->Data(), player.position().z, delta, -1.0f));
}

void SampleClient::on_destroy() {
    if (_generator) _generator->TearDown();
    if (_actor) _actor->TearDown();
}

void SampleClient::reflect(plat::TypeBuilder<SampleClient>& t) {
    t.field("_scheduler", &SampleClient::_scheduler, plat::Required)
        .field("_settings", &SampleClient::_settings, plat::Required)
        .field("_theme", &SampleClient::_theme, plat::Required)
        .field("_player", &SampleClient::_player, plat::Required)
        .field("_speed", &SampleClient::_speed)
        .field("_actorId", &SampleClient::_actorId)
        .field("_seed", &SampleClient::_seed)
        .field("_startData", &SampleClient::_startData);
}

}  // namespace zarn::runner::testing

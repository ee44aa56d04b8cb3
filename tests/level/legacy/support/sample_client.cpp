/*
 * Runs a scripted player through a generated level and logs what happened in public lists and
 * counters. start makes the actors, hands the player's container to the generator and attaches the
 * behaviour sets. From then on update scripts a lane change, moves the player, runs a generator
 * pass at the new z, takes the gathered pickups and at intervals sweeps despawn affectors. The
 * steps meet in the player's container: the lane effect leaves a target and a velocity there, and
 * Move follows them and ends the change. fixed_update steps the affectors separately, and
 * on_destroy tears down what start made.
 */
#include "level/legacy/support/sample_client.hpp"

#include <cmath>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/affectors/affector.hpp"
#include "level/legacy/affectors/despawn_affector.hpp"
#include "level/legacy/behaviours/base_behaviour_set.hpp"
#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/generator/level_generation_settings.hpp"
#include "level/legacy/generator/level_generator.hpp"
#include "level/legacy/generator/level_scheduler.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "level/legacy/runner/collision_utility.hpp"
#include "level/legacy/runner/lane_change.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/services/task_utils.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/character_controller.hpp"

namespace zarn::runner::testing {

// Defined here and not in the header, where TimeLimiter is only declared: destroying the
// unique_ptr to it needs the complete type.
SampleClient::SampleClient() = default;
SampleClient::~SampleClient() = default;

namespace {

// The object is the actor's own scene object; the scene keeps it.
void Own(gamecore::Actor& actor, plat::Transform& object) {
    // The object already in the entry is destroyed before the handle is overwritten, as the entry
    // would no longer lead to it. Clearing DestroyOnTearDown lets the actor's tear-down leave the
    // scene's object alone.
    auto& self = actor.Data().Get<gamecore::SceneObjectData>();
    if (plat::SceneObject* placeholder = self.Value.try_get()) placeholder->destroy();
    self.Value = plat::Handle<plat::SceneObject>(object.owner());
    self.DestroyOnTearDown = false;
}

// Skips empty handles, and validates a set that supports it before the set is attached to the
// actor's frame updates.
void Attach(const std::vector<plat::Handle<gamecore::BaseBehaviourSet>>& sets,
            const std::shared_ptr<gamecore::Actor>& actor) {
    for (const plat::Handle<gamecore::BaseBehaviourSet>& entry : sets) {
        gamecore::BaseBehaviourSet* set = entry.try_get();
        if (!set) continue;
        if (auto* validate = dynamic_cast<gamecore::IValidate*>(set)) validate->Validate();
        set->AttachToUpdateFrame(actor);
    }
}

}  // namespace

// The order matters: the starting floats and the real scene object are in the container before the
// generator is initialised and the player's sets are attached, so both find them there. A camera
// actor needs a non-zero id as well as a live _camera.
void SampleClient::start() {
    _actor = gamecore::Actor::Create(_actorId);
    for (const FloatPassData_Old& entry : _startData)
        _actor->Data().Get<gamecore::FloatData>(entry.DatTag.Id()).Value = entry.Value;
    if (_player) Own(*_actor, _player.get());
    if (_cameraActorId != 0 && _camera) {
        _cameraActor = gamecore::Actor::Create(_cameraActorId);
        Own(*_cameraActor, _camera.get());
        Attach(_cameraSets, _cameraActor);
    }
    // The generator gets its own random source seeded with _seed. The lane script draws from the
    // engine's, so its draws do not shift the generator's sequence.
    auto random = std::make_shared<gamecore::ZarnRandomInstance>();
    random->SetSeed(_seed);
    _generator = std::make_shared<LevelGenerator>();
    _generator->Initialize(_actor->Data(), _scheduler.get(), *_settings, std::move(random));
    _sweepLimiter = std::make_unique<TimeLimiter>(1000);
    Attach(_playerSets, _actor);
}

// Starts a change when none is active and _laneChangeEvery seconds have gathered. The timer also
// runs during a change, so a long one can be followed by the next at once.
void SampleClient::ScriptLaneChange(float delta) {
    gamecore::DataContainer& data = _actor->Data();
    LaneChangeData& change = data.Get<LaneChangeData>();
    _laneTimer += delta;
    if (change.Active || _laneTimer < _laneChangeEvery) return;
    _laneTimer = 0.0f;
    const int lane = static_cast<int>(std::lround(_player->position().x / 3.0f));
    // Drawn before the outer lanes override it, so each attempt uses one draw wherever the player
    // is. At x = 3 the lane is 1 and the player is sent left; at -3 it is sent right, which keeps
    // the script within lanes -1 to 1.
    bool right = engine()->random().range(0, 2) == 1;
    if (lane >= 1) right = false;
    if (lane <= -1) right = true;
    const StartLaneChangeEffect* effect = (right ? _laneRight : _laneLeft).try_get();
    if (!effect) return;
    effect->Apply(data, delta);
    ++LaneChanges;
}

// Computes the path first and then lets the controller and the recorder observe it. Both
// directions read their tags from _laneRight, so _laneLeft must use the same tags; without
// _laneRight the player only runs straight on.
void SampleClient::Move(float delta) {
    gamecore::DataContainer& data = _actor->Data();
    plat::Transform& player = _player.get();
    const plat::Vec3 from = player.position();
    plat::Vec3 to = from + plat::Vec3(0.0f, 0.0f, _speed * delta);
    LaneChangeData& change = data.Get<LaneChangeData>();
    const StartLaneChangeEffect* effect = _laneRight.try_get();
    if (change.Active && effect) {
        const float vx = data.Get<gamecore::FloatData>(effect->_velocityXTag.Id()).Value;
        const float targetX = 3.0f * static_cast<float>(change.TargetLane) +
                              data.Get<gamecore::FloatData>(effect->_worldOffsetXTag.Id()).Value;
        to.x = from.x + vx * delta;
        // The change ends at its target lane: the library never clears it.
        if ((vx >= 0.0f && to.x >= targetX) || (vx < 0.0f && to.x <= targetX)) {
            // Clamps the last step so that the player ends exactly on the lane. With vx = 10, a
            // target x of 3 and a delta of 0.02, a step from 2.9 would reach 3.1 and is cut back
            // to 3.
            to.x = targetX;
            change.Active = false;
            ++LaneChangesEnded;
        }
    }
    // The controller records what the path runs into; the path is kept whatever it hit.
    if (plat::CharacterController* controller = data.Get<CharacterControllerData>().Value.try_get();
        controller && controller->is_active_and_enabled())
        controller->move(to - from);
    // Set after the controller's move, so it replaces the position where a collision may have
    // stopped it.
    player.set_position(to);
    if (RunnerCharacterControllerCollider* recorder = data.Get<CharacterControllerColliderData>().Value.try_get()) {
        for (const HitData& hit : recorder->Hits()) {
            const plat::SceneObject* object = hit.SceneObject.try_get();
            Hits.push_back({object ? object->name() : "?", static_cast<std::int32_t>(hit.Facing),
                            static_cast<std::int32_t>(hit.Height), static_cast<std::int32_t>(hit.FrontalImpactOffset),
                            static_cast<std::int32_t>(hit.SideImpactDepth), to.z});
        }
        // Emptied once copied, so that a hit is logged in one frame only. The logged z is the one
        // after the move.
        recorder->Clear();
    }
}

// Logs the first PickupCount entries and resets the count; the array itself stays as it is.
void SampleClient::Consume() {
    PickupToProcess& pickups = _actor->Data().Get<PickupToProcessData>().Value;
    for (std::int32_t i = 0; i < pickups.PickupCount; ++i) {
        const plat::SceneObject* object = pickups.PickupObjects[static_cast<std::size_t>(i)].try_get();
        // The collider's object, or the pickup it belongs to.
        const plat::Transform* pickup = object ? object->transform().parent() : nullptr;
        // An object with a parent that the pool has no prefab for is taken as part of a pickup,
        // and the parent's name is logged. A pooled object logs its own name even when it hangs
        // under another.
        const bool nested = pickup && !gamecore::PoolManager::GetPrefab(*object);
        Pickups.push_back({object ? (nested ? pickup->owner().name() : object->name()) : "?", _player->position().z});
    }
    pickups.PickupCount = 0;
}

// Does nothing until start has made the generator, or once the player object is gone.
void SampleClient::update() {
    if (!_generator || !_player) return;
    const float delta = engine()->time().delta;
    ScriptLaneChange(delta);
    Move(delta);
    plat::Transform& player = _player.get();
    gamecore::TaskUtils::Run(_generator->ProcessAsync(_theme, _actor->Data(), player.position().z, delta, -1.0f));
    Consume();
    _sweepTimer += delta;
    // The timer restarts from zero, so a slow frame causes one sweep and not several to catch up.
    if (_sweepTimer >= _sweepEvery) {
        _sweepTimer = 0.0f;
        DespawnAffector::Despawn(_actor->Data(), player.position().x, player.position().z, *_sweepLimiter);
    }
}

void SampleClient::fixed_update() {
    if (!_actor) return;
    if (AffectorController* controller = AffectorController::Instance())
        for (Affector* affector : controller->Affectors())
            if (affector) affector->FixedStepAffector();
}

// Stops the sweep's limiter first, then the generator, and the actors last, because the generator
// was initialised with the player's container. The checks cover a client destroyed before start
// ran.
void SampleClient::on_destroy() {
    if (_sweepLimiter) _sweepLimiter->ReplaceTokenSource();
    if (_generator) _generator->TearDown();
    if (_actor) _actor->TearDown();
    if (_cameraActor) _cameraActor->TearDown();
}

// The Required fields are those a run cannot do without; start dereferences _settings directly.
void SampleClient::reflect(plat::TypeBuilder<SampleClient>& t) {
    t.field("_scheduler", &SampleClient::_scheduler, plat::Required)
        .field("_settings", &SampleClient::_settings, plat::Required)
        .field("_theme", &SampleClient::_theme, plat::Required)
        .field("_player", &SampleClient::_player, plat::Required)
        .field("_speed", &SampleClient::_speed)
        .field("_actorId", &SampleClient::_actorId)
        .field("_seed", &SampleClient::_seed)
        .field("_startData", &SampleClient::_startData)
        .field("_playerSets", &SampleClient::_playerSets)
        .field("_laneRight", &SampleClient::_laneRight)
        .field("_laneLeft", &SampleClient::_laneLeft)
        .field("_cameraActorId", &SampleClient::_cameraActorId)
        .field("_camera", &SampleClient::_camera)
        .field("_cameraSets", &SampleClient::_cameraSets)
        .field("_laneChangeEvery", &SampleClient::_laneChangeEvery)
        .field("_sweepEvery", &SampleClient::_sweepEvery);
}

}  // namespace zarn::runner::testing

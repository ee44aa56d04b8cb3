/*
 * Builds a small world with a player, an event bus and a coin pool, and plays the magnet and coin
 * pickup systems over it one frame at a time. A test places pickups with TouchMagnet and Coin,
 * calls Frame, then reads the outcome from the bus or the player's components. What is read from
 * the bus covers the last frame alone, while coinsCredited adds up over the whole run. Touched
 * magnets are deleted at the end of the frame, but coins are left for the systems to deal with.
 */
#pragma once

#include <memory>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/triggers/destroy_trigger_component.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/triggers/trigger_destroy_system.hpp"
#include "pickups/coins/coins_pickup_system.hpp"
#include "pickups/magnet/magnet_config_init_system.hpp"
#include "pickups/magnet/magnet_pickup_process_system.hpp"
#include "pickups/magnet/magnet_process_system.hpp"
#include "pickups/model/coins/coin_pickup_component.hpp"
#include "pickups/model/configs/magnet_pickup_config.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/magnet/magnetizable_component.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/events/attach_item_event.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2::testing {

// A Run state around the magnet: the player at the origin, the magnet systems in their wiring
// order after the frame's trigger-destroy step, and frames driven like the runner's (bus cleared,
// then the group run). `between` systems run after the coin pickup and before the magnet's pull.
class MagnetRun {
public:
    // Copied into the config by the constructor, so a test can work out expected times and
    // distances from the same numbers.
    static constexpr float Duration = 10.0f;
    static constexpr float Radius = 5.0f;
    static constexpr common::DataTag Hand{0x0A01};

    explicit MagnetRun(std::vector<std::shared_ptr<plat::ecs::ISystem>> between = {}) {
        auto root = plat::SceneObject::create_detached("InHandMagnet");
        // The template takes the object over, so root is empty after this line.
        inHand.set_root(std::move(root));
        // The config keeps the address of a member, so the template lives as long as the run that
        // uses it.
        config.InHandMagnet = &inHand;
        config.AttachPoint = Hand;
        config.Duration = Duration;
        config.Radius = Radius;
        audio.PickUpPowerUpEventObject = &powerUpSound;

        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<PlayerReferencesComponent>().add(player).Transform = engine.create_object("Player").transform();
        world.pool<PlayerAnimationValuesComponent>().add(player);
        world.pool<PlayerMagnetComponent>().add(player);

        systems.add(std::make_shared<TriggerDestroySystem>());
        systems.add(std::make_shared<MagnetConfigInitSystem>(config));
        systems.add(std::make_shared<MagnetPickupProcessSystem>(audio, shared));
        systems.add(std::make_shared<CoinsPickupSystem>());
        // Added at this point so that such a system sees the coin events of the current frame
        // before the magnet moves anything.
        for (auto& system : between) systems.add(system);
        systems.add(std::make_shared<MagnetProcessSystem>());
        // Comes after the last add, so that the extra systems are injected and initialised with
        // the rest.
        systems.inject();
        systems.init();
    }

    void Frame(float dt = 0.1f) {
        shared.Events.ResetAll();
        shared.Time.Delta = dt;
        systems.run();
        // Has to be read before the next frame clears the bus. Two coins of worth 1 in one frame
        // and a third in the next bring the total to 3.
        coinsCredited += Amount();
        for (const plat::ecs::Entity e : touched) world.del_entity(e);
        touched.clear();
    }

    // The argument serves for its type alone and its value is never read, which is why callers
    // pass an empty event such as AttachItemEvent{}.
    int Count(auto event) const { return shared.Events.All<decltype(event)>().Count(); }
    int Attaches() const { return Count(AttachItemEvent{}); }
    int Amount() const {
        int amount = 0;
        for (const CoinPickedUp& e : shared.Events.All<CoinPickedUp>()) amount += e.Amount;
        return amount;
    }
    // Hands on just the event from the pair; Attaches() tells whether the frame sent one at all.
    AttachItemEvent LastAttach() const { return shared.Events.Last<AttachItemEvent>().second; }
    PlayerMagnetComponent& Magnet() { return world.pool<PlayerMagnetComponent>().get(player); }
    bool Holding() { return world.pool<PlayerAnimationValuesComponent>().get(player).HoldingItem; }
    // Dereferences the handle without a check, so the player's scene object must still exist.
    plat::Transform& PlayerTransform() {
        return *world.pool<PlayerReferencesComponent>().get(player).Transform.try_get();
    }

    // A magnet pickup the player touches in the next frame; gone after it.
    void TouchMagnet() {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<MagnetComponent>().add(e);
        world.pool<TriggeredComponent>().add(e);
        touched.push_back(e);
    }

    // A pullable coin from the pool whose collider child sits colliderZ ahead of its root.
    plat::ecs::Entity Coin(const plat::Vec3& at, float colliderZ = 0.0f, float speed = 20.0f) {
        // Made on the first call and then reused, so the coins of a run are spawned from one
        // template. Its child has to be created here because child(0) is taken from the spawned
        // object below.
        if (!coinTemplate) {
            coinTemplate = plat::SceneObject::create_detached("Coin");
            coinTemplate->create_child("Collider");
        }
        plat::SceneObject& object = pool->Spawn(*coinTemplate);
        object.transform().set_position(at);
        plat::Transform& collider = object.transform().child(0);
        // Set even when the offset is 0, since a pooled object may come back with the offset of an
        // earlier coin.
        collider.set_local_position(plat::Vec3(0.0f, 0.0f, colliderZ));
        const plat::ecs::Entity e = world.new_entity();
        TriggerComponent& trigger = world.pool<TriggerComponent>().add(e);
        trigger.PickupObject = object;
        trigger.Pool = pool;
        world.pool<DestroyTriggerComponent>().add(e);
        // With a worth of 1 and no multiplier, the credited amount equals the number of coins
        // collected.
        world.pool<CoinPickupComponent>().add(e).CoinWorth = 1;
        MagnetizableComponent& pullable = world.pool<MagnetizableComponent>().add(e);
        pullable.Speed = speed;
        pullable.ColliderTransform = collider;
        return e;
    }

    plat::Engine engine;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<Pool> pool = std::make_shared<Pool>(engine);
    std::unique_ptr<plat::SceneObject> coinTemplate;
    plat::Template inHand;
    MagnetPickupConfig config;
    AudioConfig audio;
    FxEventObject powerUpSound;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    // Never reset, so a test that wants one frame's amount should use Amount().
    int coinsCredited = 0;
    std::vector<plat::ecs::Entity> touched;
};

}  // namespace zarn::tubeway2::testing

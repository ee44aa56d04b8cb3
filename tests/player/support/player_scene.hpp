#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "bootstrap/model/shared_data.hpp"
#include "platform/base/curve.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "player/model/configs/character_controller_config.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/speed.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2::testing {

// A player standing on the track, as character creation and the run's movement
// initialisation leave it: the "Player" object with its controller and runner collider, and
// the entity with Player, Character, Position, Velocity, Speed and the lane. Boxes make the
// track; the physics, ECS world and shared record are the scene's own. The movement
// configuration is a new asset's with a linear speed curve (the actual speed is the clamped
// unmapped speed) and a dive down from an apex of 2; tests may change it before running.
class PlayerScene {
public:
    static constexpr int CharacterLayer = 8;
    static constexpr int GroundLayer = 9;
    static constexpr int ObstacleLayer = 12;
    // A skin width above the ground's top at y 0: where a grounded controller rests.
    static constexpr float RestY = 0.08f;

    explicit PlayerScene(const plat::Vec3& start = plat::Vec3(0.0f, RestY, 0.0f))
        : physics(plat::PhysicsWorld::of(engine)) {
        config._speedCurve = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
        config._diveVelocity = -2.0f;

        plat::SceneObject& object = engine.create_object("Player");
        object.set_layer(CharacterLayer);
        object.transform().set_position(start);
        const CharacterControllerConfig shape;
        controller = &object.add_component<plat::CharacterController>();
        controller->set_radius(shape.Radius);
        controller->set_height(shape.Height);
        controller->set_slope_limit(shape.SlopeLimit);
        controller->set_step_offset(shape.StepOffset);
        controller->set_skin_width(shape.SkinWidth);
        controller->set_min_move_distance(shape.MinMoveDistance);
        controller->set_center(shape.Center);
        collider = &object.add_component<RunnerCharacterControllerCollider>();
        collider->SetBottomSafeHeight(shape.BottomSafeHeight);

        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<Character>().add(player) = Character{controller, collider, false, 0.0f, 0.0f};
        world.pool<Position>().add(player) = Position::From(start);
        world.pool<Velocity>().add(player);
        Speed& speed = world.pool<Speed>().add(player);
        speed.Unmapped = config.SpeedStart();
        speed.Actual = config.RemapVelocityOnCurve(config.SpeedStart());
        world.pool<PlayerLaneComponent>().add(player) = PlayerLaneComponent::Unmoving(Lanes::FromPosition(start.x));
    }

    plat::BoxCollider& Box(const std::string& name, const plat::Vec3& min, const plat::Vec3& max,
                           int layer = ObstacleLayer) {
        plat::SceneObject& object = engine.create_object(name);
        object.set_layer(layer);
        object.transform().set_position((min + max) * 0.5f);
        auto& box = object.add_component<plat::BoxCollider>();
        box.set_size(max - min);
        return box;
    }
    // Flat ground across the three lanes, its top at y 0, from z -50 to length.
    plat::BoxCollider& Ground(float length = 500.0f) {
        return Box("Ground", plat::Vec3(-5.0f, -1.0f, -50.0f), plat::Vec3(5.0f, 0.0f, length), GroundLayer);
    }

    // The steps as a group over the scene's world and shared record, injected and ready to run.
    std::unique_ptr<plat::ecs::Systems> Group(std::initializer_list<std::shared_ptr<plat::ecs::ISystem>> steps) {
        auto group = std::make_unique<plat::ecs::Systems>(world, &shared);
        for (const auto& step : steps) group->add(step);
        group->inject();
        return group;
    }

    template <class T>
    T& Get() {
        return world.pool<T>().get(player);
    }
    template <class T>
    bool Has() {
        return world.pool<T>().has(player);
    }
    template <class T>
    T& Add() {
        return world.pool<T>().add(player);
    }

    PlayerMovementConfig config;
    plat::Engine engine;
    plat::PhysicsWorld& physics;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    plat::CharacterController* controller = nullptr;
    RunnerCharacterControllerCollider* collider = nullptr;
};

}  // namespace zarn::tubeway2::testing

/*
 * Builds the small world that the guard tests share: engine objects for guard and camera, the
 * entities whose components refer to them, and a config with round numbers. The constructor does
 * all the wiring, so a derived fixture only has to add systems over world and shared. The
 * accessors look components up anew on each call, and AddToPlayer and RemoveFromPlayer switch the
 * player's states between frames. Systems under test have to supply GuardFollowComponent, which is
 * not added here.
 */
#pragma once

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/curve.hpp"
#include "platform/base/hash.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "player/model/configs/guard_follow_config.hpp"
#include "player/model/guard/guard_follow_component.hpp"
#include "player/model/guard/guard_references_component.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/camera/camera_component.hpp"

namespace zarn::tubeway2::testing {

// A guard as its creation leaves it (the root "GuardAndDog", a rig under it with an animator
// that has the guard's six parameters), a player with animation values and a board ride, and a
// main camera at (0, 3, -6) looking along +z with a 60 degree field of view, so that the
// bottom edge of its view lies at y = 3 - depth * tan 30 degrees.
class GuardScene {
public:
    static constexpr plat::Vec3 CameraPosition{0.0f, 3.0f, -6.0f};

    GuardScene() {
        config.JumpDelay = 0.25f;
        config.LineChangeDelay = 0.1f;
        config.FirstAppearenceTime = 1.0f;
        // A straight line from -6 at time 0 to 0 at time 1, so an expected rig offset can be
        // worked out by hand as -6 + 6t; t = 0.25 gives -4.5.
        config.Curve = plat::AnimationCurve::linear(0.0f, -6.0f, 1.0f, 0.0f);
        config.StepInTime = 0.5f;
        config.StepOutTime = 1.0f;
        config.StepOutFastTime = 0.25f;
        config.YVelocitySmooth = 0.1f;
        config.EndPosScreenY = 0.3f;
        config.CatchSpeed = 2.0f;
        config.LastZOffset = -0.8f;
        config.EndRunLayer = 7;

        plat::SceneObject& root = engine.create_object("GuardAndDog");
        plat::SceneObject& rig = engine.create_object("Rig_Guard", &root.transform());
        animator = &rig.add_component<plat::Animator>();
        auto controller = std::make_shared<plat::AnimatorController>();
        using Type = plat::AnimatorParameterType;
        // The first entry spells out std::pair so that the plain braced entries after it take the
        // same type.
        for (auto [name, type] : {std::pair{"Jump", Type::Trigger},
                                  {"VelocityY", Type::Float},
                                  {"VelocityX", Type::Float},
                                  {"Grounded", Type::Bool},
                                  {"LaneChangeLeft", Type::Trigger},
                                  {"LaneChangeRight", Type::Trigger}})
            controller->parameters.push_back(plat::AnimatorParameter{name, type});
        animator->set_controller(controller);

        guard = world.new_entity();
        GuardReferencesComponent& references = world.pool<GuardReferencesComponent>().add(guard);
        references.Root = root;
        references.Transform = root.transform();
        references.RigTransform = rig.transform();
        references.Animator = *animator;

        player = world.new_entity();
        world.pool<Player>().add(player);
        // At z 10 the player is 16 in front of the camera, which is where the depth of 16 in the
        // guard tests comes from.
        world.pool<PlayerAnimationValuesComponent>().add(player).Position = plat::Vec3(0.0f, 0.0f, 10.0f);
        world.pool<PlayerBoardRideComponent>().add(player);

        plat::SceneObject& cameraObject = engine.create_object("MainCamera");
        // Only the position is set; the camera keeps its default rotation, and BottomEdge relies
        // on that, as it has no term for a tilt.
        cameraObject.transform().set_position(CameraPosition);
        camera = &cameraObject.add_component<plat::Camera>();
        cameraEntity = world.new_entity();
        CameraComponent& component = world.pool<CameraComponent>().add(cameraEntity);
        component.Camera = *camera;
        component.Tag = common::DataTags::Camera::Main;
    }

    // Half of the 60 degree field of view, turned into radians, gives the slope of the lower edge.
    // Depth 6 yields 3 - 6 * 0.577, about -0.46, and depth 16 about -6.24.
    static float BottomEdge(float depth) { return CameraPosition.y - depth * std::tan(30.0f * 0.01745329252f); }

    plat::Transform& Root() { return world.pool<GuardReferencesComponent>().get(guard).Transform.get(); }
    plat::Transform& Rig() { return world.pool<GuardReferencesComponent>().get(guard).RigTransform.get(); }
    // Valid only after a group with the guard's systems has been initialised.
    GuardFollowComponent& Follow() { return world.pool<GuardFollowComponent>().get(guard); }
    PlayerAnimationValuesComponent& Values() { return world.pool<PlayerAnimationValuesComponent>().get(player); }
    // Read and cleared, as the animation would consume it.
    bool TakeTrigger(const char* name) {
        const bool set = animator->get_bool(plat::animator_id(name));
        // Without the reset a trigger would stay set and a later frame's check would see the old
        // one again.
        animator->reset_trigger(plat::animator_id(name));
        return set;
    }
    template <class T>
    T& AddToPlayer() {
        // The reference allows fields to be set in the same statement, as in
        // AddToPlayer<Dying>().Recoverable = true.
        return world.pool<T>().add(player);
    }
    template <class T>
    void RemoveFromPlayer() {
        world.pool<T>().del(player);
    }

    GuardFollowConfig config;
    // Declared before the world, so the components, which refer to engine objects, are destroyed
    // before those objects are.
    plat::Engine engine;
    plat::ecs::World world;
    SharedData shared;
    // A plain pointer into the rig's object; the engine owns the animator.
    plat::Animator* animator = nullptr;
    plat::Camera* camera = nullptr;
    plat::ecs::Entity guard = plat::ecs::kNoEntity;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    plat::ecs::Entity cameraEntity = plat::ecs::kNoEntity;
};

}  // namespace zarn::tubeway2::testing

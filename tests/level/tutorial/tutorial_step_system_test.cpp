/*
 * Checks that a triggered tutorial object writes its step into the run's state in the shared data.
 * TutorialObject turns a scene object into an entity through its provider, and the tests then run
 * the system and read shared.Run->TutorialStep.
 */
#include "level/tutorial/tutorial_step_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "level/model/tutorial/tutorial_step_component_provider.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2::testing {
namespace {

class TutorialStepSystemTest : public ::testing::Test {
protected:
    TutorialStepSystemTest() {
        systems.add(std::make_shared<TutorialStepSystem>());
        systems.inject();
        systems.init();
    }

    // A track object converted through its provider, as its chunk's content does it.
    plat::ecs::Entity TutorialObject(std::int32_t step, bool triggered) {
        auto object = plat::SceneObject::create_detached("TutorialTrigger");
        auto& provider = object->add_component<TutorialStepComponentProvider>();
        provider.Value().TutorialStep = step;
        const plat::ecs::Entity e = world.new_entity();
        provider.Convert(e, world, nullptr);
        world.pool<TriggerComponent>().add(e);
        // TriggerComponent is added in either case, so this mark alone decides whether the system
        // acts on the object.
        if (triggered) world.pool<TriggeredComponent>().add(e);
        return e;
    }

    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
};

TEST_F(TutorialStepSystemTest, APassedTutorialObjectSetsTheRunsStep) {
    shared.Run->TutorialStep = 5;
    TutorialObject(2, /*triggered=*/false);
    systems.run();
    EXPECT_EQ(shared.Run->TutorialStep, 5) << "an object the player has not reached changes nothing";

    const plat::ecs::Entity passed = TutorialObject(2, /*triggered=*/true);
    systems.run();
    EXPECT_EQ(shared.Run->TutorialStep, 2) << "set, even to a lower step";
    EXPECT_TRUE(world.is_alive(passed)) << "the system only reads the object";
}

TEST_F(TutorialStepSystemTest, OfSeveralPassedInOneFrameTheLastInFilterOrderWins) {
    // The system writes the step of each object in turn. Step 3 is written first and step 1
    // overwrites it, so the last write counts and not the highest step.
    TutorialObject(3, true);
    TutorialObject(1, true);
    systems.run();
    EXPECT_EQ(shared.Run->TutorialStep, 1);
}

}  // namespace
}  // namespace zarn::tubeway2::testing

// Fixed-jump elements launch the player on their curve once, and nested ones inherit values.
#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "player/interactions/player_interaction_fixed_jump_step.hpp"
#include "player/model/interactions/fixed_jump_element_component_provider.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/curving.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {
namespace {

// A world with one player at z 10 and a group holding only the step under test. Tests put elements
// into the player's trigger record by hand, then call run and look at the components the step left
// behind.
class PlayerInteractionFixedJumpStepTest : public ::testing::Test {
protected:
    PlayerInteractionFixedJumpStepTest() {
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<Position>().add(player) = Position::From(plat::Vec3(0.0f, 0.0f, 10.0f));
        world.pool<PlayerTriggersComponent>().add(player);
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(std::make_shared<PlayerInteractionFixedJumpStep>(audio, shared));
        // The group must be injected and initialised after the step is added and before the first
        // run.
        group->inject();
        group->init();
    }
    // Creates an element of height 3 and lists it among the player's contacts in the given state.
    // Elements are listed in the order of these calls, which is what makes one of them the first
    // touched.
    plat::ecs::Entity Element(bool enabled, TriggerState state, float distance = 20.0f) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<FixedJumpElementComponent>().add(e) = FixedJumpElementComponent{distance, 3.0f, true, 0.0f, {}};
        if (enabled) world.pool<EnabledComponent>().add(e);
        // Contacts are keyed by the packed entity, so setting the same element again changes its
        // state instead of needing a new element.
        Triggers().Entities.Set(world.pack(e), state);
        return e;
    }
    PlayerTriggersComponent& Triggers() { return world.pool<PlayerTriggersComponent>().get(player); }
    bool Curving_() { return world.pool<Curving>().has(player); }

    plat::ecs::World world;
    SharedData shared;
    AudioConfig audio;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    std::unique_ptr<plat::ecs::Systems> group;
};

TEST_F(PlayerInteractionFixedJumpStepTest, TheFirstTouchedEnabledElementFiresOnceWithItsCurve) {
    // Listed first but already left. Were it chosen, the curve would end at 10 + 99 = 109, so the
    // 30 expected below shows that it was skipped.
    Element(true, TriggerState::Exited, 99.0f);
    const plat::ecs::Entity element = Element(true, TriggerState::Entered);
    group->run();
    ASSERT_TRUE(Curving_());
    const Curving& curve = world.pool<Curving>().get(player);
    EXPECT_FLOAT_EQ(curve.Height, 3.0f);
    // Start z 10 plus distance 20 gives 30; the half arc stops halfway along, at 10 + 20 / 2 = 20.
    EXPECT_FLOAT_EQ(curve.EndZ, 30.0f);
    EXPECT_FLOAT_EQ(curve.EndZReal, 20.0f) << "half arc";
    // The fire state lives on the element, not on the player, so it outlasts the removal of the
    // player's curve below.
    EXPECT_EQ(world.pool<FireStateComponent>().get(element).State, FireState::Fired);

    for (const FireState state : {FireState::Fired, FireState::Retired}) {
        // The old curve has to go first, or the check after the run would find it and could not
        // tell whether the element had fired again.
        world.pool<Curving>().del(player);
        world.pool<FireStateComponent>().get(element).State = state;
        Triggers().Entities.Set(world.pack(element), TriggerState::Stayed);
        group->run();
        EXPECT_FALSE(Curving_());
    }
}

TEST_F(PlayerInteractionFixedJumpStepTest, AnElementWithoutEnabledNeverFires) {
    const plat::ecs::Entity element = Element(false, TriggerState::Entered);
    group->run();
    EXPECT_FALSE(Curving_());
    // A disabled element is left without any fire state, so the step has not marked it as used.
    EXPECT_FALSE(world.pool<FireStateComponent>().has(element));
}

// Three nested providers have heights 1, 2 and 5. The innermost gives up its own 5 for the 2 of
// its direct parent, not the 1 further out, and the outermost has nothing around it and keeps its
// 1.
TEST(FixedJumpElementComponentProvider, ANestedElementTakesTheNearestEnclosingValue) {
    plat::Engine engine;
    plat::SceneObject& outer = engine.create_object("Outer");
    plat::SceneObject& middle = outer.create_child("Middle");
    plat::SceneObject& inner = middle.create_child("Inner");
    outer.add_component<FixedJumpElementComponentProvider>().Value().Height = 1.0f;
    middle.add_component<FixedJumpElementComponentProvider>().Value().Height = 2.0f;
    auto& nested = inner.add_component<FixedJumpElementComponentProvider>();
    nested.Value().Height = 5.0f;
    auto& top = *outer.get_component<FixedJumpElementComponentProvider>();

    plat::ecs::World world;
    const plat::ecs::Entity a = world.new_entity(), b = world.new_entity();
    // The inner provider is converted while no enclosing one has been, so the inherited value must
    // come from the providers in the scene and not from components already in the world.
    nested.Convert(a, world, nullptr);
    top.Convert(b, world, nullptr);
    EXPECT_FLOAT_EQ(world.pool<FixedJumpElementComponent>().get(a).Height, 2.0f);
    EXPECT_FLOAT_EQ(world.pool<FixedJumpElementComponent>().get(b).Height, 1.0f);
}

}  // namespace
}  // namespace zarn::tubeway2

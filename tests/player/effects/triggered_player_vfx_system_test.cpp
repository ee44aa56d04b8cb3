// A fired level object plays its effect on the player.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "player/effects/triggered_player_vfx_system.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {
namespace {

using FxEvents = common::event::EventComponent<FxEvent>;

// The player owns the event list and level objects own the effect and fire state, so a push
// crosses from one entity to another. The group is declared after the world it refers to, so it is
// destroyed first.
class TriggeredPlayerVFXSystemTest : public ::testing::Test {
protected:
    TriggeredPlayerVFXSystemTest() {
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<FxEvents>().add(player);
        group = std::make_unique<plat::ecs::Systems>(world);
        group->add(std::make_shared<TriggeredPlayerVFXSystem>());
        group->inject();
        group->init();
    }
    // A null effect is allowed and stands for an object that has nothing to play.
    plat::ecs::Entity LevelObject(FxEventObject* effect, FireState state) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<TriggeredPlayerVFXComponent>().add(e).VFX = effect;
        world.pool<FireStateComponent>().add(e).State = state;
        return e;
    }
    FxEvents& Events() { return world.pool<FxEvents>().get(player); }

    plat::ecs::World world;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    std::unique_ptr<plat::ecs::Systems> group;
    FxEventObject effect;
};

// Three of the four objects each fail one condition, by state or by a null effect, so a count of 1
// can only come from the last.
TEST_F(TriggeredPlayerVFXSystemTest, OnlyAFiredObjectWithAnEffectPushesItOncePerFiredFrame) {
    LevelObject(&effect, FireState::None);
    LevelObject(&effect, FireState::Retired);
    LevelObject(nullptr, FireState::Fired);
    const plat::ecs::Entity fired = LevelObject(&effect, FireState::Fired);
    group->run();
    ASSERT_EQ(Events().Count(), 1);
    EXPECT_EQ(Events().Get(0).EventObject, &effect);
    EXPECT_FALSE(Events().Get(0).IsGrounded);
    EXPECT_TRUE(Events().Get(0).Play);

    // Nothing clears the list between the runs, so the count of 1 is the event from the first run,
    // and a push for a retired object would make it 2.
    world.pool<FireStateComponent>().get(fired).State = FireState::Retired;
    group->run();
    EXPECT_EQ(Events().Count(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2

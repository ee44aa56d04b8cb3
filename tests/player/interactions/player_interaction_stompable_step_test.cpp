// A stomp breaks the first stompable object in contact, each object once.
#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "player/interactions/player_interaction_stompable_step.hpp"
#include "player/model/events/stomp_event.hpp"
#include "player/model/movement/states/stomping.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {
namespace {

// A world with one player and the stomp step alone. A broken object is recognised by its
// EnabledComponent, and the events sent are counted through the shared event store.
class PlayerInteractionStompableStepTest : public ::testing::Test {
protected:
    PlayerInteractionStompableStepTest() {
        // The config keeps only a pointer; the sound is a member of the same fixture, so it lives
        // as long as the config does.
        audio.StompEventObject = &stompSound;
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<PlayerTriggersComponent>().add(player);
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(std::make_shared<PlayerInteractionStompableStep>(shared, audio));
        group->inject();
        group->init();
    }
    // A new object starts without EnabledComponent, that is unbroken, and joins the player's
    // contacts behind those added before it.
    plat::ecs::Entity Stompable(TriggerState state) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<StompableComponent>().add(e);
        world.pool<PlayerTriggersComponent>().get(player).Entities.Set(world.pack(e), state);
        return e;
    }
    void Step() {
        // Clearing the events before the run, not after it, leaves this run's events readable, and
        // the counts never include those of an earlier step.
        shared.Events.ResetAll();
        group->run();
    }
    bool Enabled(plat::ecs::Entity e) { return world.pool<EnabledComponent>().has(e); }
    template <class T>
    std::size_t Count() {
        // The cast gives an unsigned result, so comparing with literals such as 1u mixes no signed
        // and unsigned values.
        return static_cast<std::size_t>(shared.Events.All<T>().Count());
    }

    plat::ecs::World world;
    SharedData shared;
    AudioConfig audio;
    FxEventObject stompSound;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    std::unique_ptr<plat::ecs::Systems> group;
};

TEST_F(PlayerInteractionStompableStepTest, OnlyAStompingPlayerBreaksAnObject) {
    const plat::ecs::Entity box = Stompable(TriggerState::Entered);
    Step();
    EXPECT_FALSE(Enabled(box)) << "not stomping";
    EXPECT_EQ(Count<StompEvent>(), 0u);

    // The box is still listed as Entered from the first step; the only change is that the player
    // is now stomping.
    world.pool<Stomping>().add(player);
    Step();
    EXPECT_TRUE(Enabled(box));
    EXPECT_EQ(Count<StompEvent>(), 1u);
    EXPECT_EQ(Count<AudioEvent>(), 1u);
}

TEST_F(PlayerInteractionStompableStepTest, TwoObjectsBreakOneAfterTheOtherAndEachOnce) {
    world.pool<Stomping>().add(player);
    const plat::ecs::Entity first = Stompable(TriggerState::Entered);
    const plat::ecs::Entity second = Stompable(TriggerState::Entered);
    Step();
    EXPECT_TRUE(Enabled(first));
    EXPECT_FALSE(Enabled(second)) << "only the first in trigger order";

    // Contacts are unchanged. The step picks the first one before asking whether it is broken, so
    // it stops there and does not move on to the second.
    Step();
    EXPECT_EQ(Count<StompEvent>(), 0u) << "the first stays the first in contact and is already broken";
    EXPECT_FALSE(Enabled(second));

    // A contact marked as Exited is passed over even though it stays in the list, which makes the
    // second object the first in contact.
    world.pool<PlayerTriggersComponent>().get(player).Entities.Set(world.pack(first), TriggerState::Exited);
    Step();
    EXPECT_TRUE(Enabled(second));
    EXPECT_EQ(Count<StompEvent>(), 1u);
}

TEST_F(PlayerInteractionStompableStepTest, WithoutASoundTheObjectStillBreaks) {
    // Cleared after the step was constructed, and still no audio event follows, so the step must
    // read the config while running and not keep the sound from its construction.
    audio.StompEventObject = nullptr;
    world.pool<Stomping>().add(player);
    // Stayed counts as contact just like Entered: a stomp can begin while the player is already
    // touching the object.
    const plat::ecs::Entity box = Stompable(TriggerState::Stayed);
    Step();
    EXPECT_TRUE(Enabled(box));
    EXPECT_EQ(Count<AudioEvent>(), 0u);
    EXPECT_EQ(Count<StompEvent>(), 1u);
}

}  // namespace
}  // namespace zarn::tubeway2

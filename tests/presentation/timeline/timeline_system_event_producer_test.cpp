/*
 * Calls the methods that timeline signals trigger on the producer and checks what each leaves
 * behind: a state change on the gameplay bus, entries in event buffers held by entities, or a
 * component on the players. The fixture gives the producer its shared data and world through Init,
 * which has to come before any signal. One test goes through a real signal receiver, and the last
 * leaves Init out on purpose.
 */
#include "presentation/timeline/timeline_system_event_producer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/event/event_component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/timeline/marker.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "presentation/register_types.hpp"
#include "presentation/timeline/game_state_wrapper.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/timelines/ui_screen_wrapper.hpp"

namespace zarn::tubeway2::testing {
namespace {

class ProducerTest : public ::testing::Test {
protected:
    ProducerTest() {
        presentation::register_types(engine.type_registry());
        producer.Init(&shared, &world);
    }
    plat::Engine engine;
    SharedData shared;
    plat::ecs::World world;
    // Must stay below the engine: members are built in declaration order, and this initializer
    // already creates an object in it. The reference is to a component on that object, not to one
    // the fixture holds.
    TimelineSystemEventProducer& producer = engine.create_object("Events").add_component<TimelineSystemEventProducer>();
};

TEST_F(ProducerTest, ChangeStateRequestsTheWrappersState) {
    GameStateWrapper run;
    run.State = GameState::Run;
    producer.ChangeState(&run);
    const auto [found, change] = shared.Events.Last<StateChangeEvent>();
    ASSERT_TRUE(found);
    EXPECT_EQ(change.NextState, GameState::Run);
}

TEST_F(ProducerTest, SendScreenEventOpensAndClosesThroughTheFirstScreenEventBuffer) {
    using Buffer = common::event::EventComponent<UIScreenEvent>;
    Buffer& ui = world.pool<Buffer>().add(world.new_entity());
    // A second buffer shows that only the first one receives the events; it has to stay empty.
    Buffer& other = world.pool<Buffer>().add(world.new_entity());
    UIScreenWrapper open, close;
    open.ScreenTag = 7;
    open.Activate = true;
    // Activate is left at its default here, and the event is expected to close the screen.
    close.ScreenTag = 8;
    producer.SendScreenEvent(&open);
    producer.SendScreenEvent(&close);
    ASSERT_EQ(ui.Count(), 2);
    EXPECT_EQ(ui.Get(0).ScreenTag, 7);
    EXPECT_TRUE(ui.Get(0).Open);
    ASSERT_NE(ui.Get(0).Context, nullptr);
    EXPECT_TRUE(ui.Get(0).Context->ActivateImmideatly);
    EXPECT_EQ(ui.Get(1).ScreenTag, 8);
    EXPECT_FALSE(ui.Get(1).Open);
    EXPECT_EQ(other.Count(), 0);
}

// Without a screen-event buffer the reaction fails; the receiver logs it and the next reaction
// of the signal still runs.
TEST_F(ProducerTest, ASignalReactionThatFindsNoScreenBufferIsLoggedAndTheNextRuns) {
    plat::testing::LogCapture log;
    auto signal = std::make_shared<plat::SignalAsset>();
    UIScreenWrapper screen;
    GameStateWrapper run;
    run.State = GameState::Run;
    auto& receiver = producer.owner().add_component<plat::SignalReceiver>();
    plat::SignalReaction reaction;
    reaction.signal = signal;
    // The failing call is registered first on purpose. If its failure ended the reaction,
    // ChangeState would never run and no state change would be found.
    reaction.reaction.add_persistent(&producer, "SendScreenEvent", &screen);
    reaction.reaction.add_persistent(&producer, "ChangeState", &run);
    receiver.reactions.push_back(reaction);
    plat::SignalEmitter emitter;
    emitter.asset = signal;
    // The receiver is notified directly, so no director or running timeline is needed; it finds
    // the reaction by the signal asset that the emitter shares with it.
    receiver.on_notify({}, emitter, {});
    EXPECT_TRUE(log.contains("No component of type"));
    EXPECT_TRUE(shared.Events.Last<StateChangeEvent>().first);
}

TEST_F(ProducerTest, OnRevivedMakesEveryPlayerRevive) {
    const plat::ecs::Entity a = world.new_entity(), b = world.new_entity(), guard = world.new_entity();
    world.pool<Player>().add(a);
    world.pool<Player>().add(b);
    // This player is already reviving when the signal comes, so the producer must cope with a
    // component that exists. The guard entity has no Player and must stay untouched.
    world.pool<Reviving>().add(b);
    world.pool<Player>();
    producer.OnRevived();
    EXPECT_TRUE(world.pool<Reviving>().has(a));
    EXPECT_TRUE(world.pool<Reviving>().has(b));
    EXPECT_FALSE(world.pool<Reviving>().has(guard));
}

TEST_F(ProducerTest, PositionPlayerGuardEventReachesEveryEndRunPositionBuffer) {
    using Buffer = common::event::EventComponent<EndRunPositionEvent>;
    Buffer& game = world.pool<Buffer>().add(world.new_entity());
    // Unlike the screen event, which goes to the first buffer alone, this one has to arrive once
    // in both.
    Buffer& second = world.pool<Buffer>().add(world.new_entity());
    producer.PositionPlayerGuardEvent();
    EXPECT_EQ(game.Count(), 1);
    EXPECT_EQ(second.Count(), 1);
}

// Uses a plain test instead of the fixture, whose constructor would already have called Init. The
// logged text names the owning object, hence 'Events'.
TEST(TimelineSystemEventProducer, BeforeItsInitASignalIsLoggedAndDoesNothing) {
    plat::Engine engine;
    plat::testing::LogCapture log;
    auto& producer = engine.create_object("Events").add_component<TimelineSystemEventProducer>();
    producer.OnRevived();
    EXPECT_TRUE(log.contains("The timeline signal OnRevived of 'Events' came before the producer's Init; ignored"));
}

}  // namespace
}  // namespace zarn::tubeway2::testing

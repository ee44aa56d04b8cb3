// The pause screen on the shipped screen asset, through the UI driver; it opens by its screen
// event, as the run screen's pause button sends it, or on a loss of focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/event_component.hpp"
#include "core/event/events.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/ui_driver.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/dying.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/end_run_event.hpp"
#include "ui/model/events/game_paused_event.hpp"
#include "ui/model/events/game_unpaused_event.hpp"
#include "ui/screens/screen_pause_system.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Asset key under which SetUp loads the UI references config; the pause system gets its screen
// from that config's PauseScreen.
constexpr const char* kUIReferences = "6ecb7640dba440959fbcee21ead96fbf";

// Assigning register_types replaces whatever callback the base options carried, so
// RegisterTestTypes has to be called again here before the animation types are added.
// ZARN_SOURCE_DIR is joined to "/content" by literal concatenation and must therefore expand to a
// string literal.
plat::testing::HarnessOptions ShippedOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterTestTypes(registry);
        plat::register_anim_types(registry);
    };
    return options;
}

// T can't be deduced from the argument, so callers name the event type. The walk leaves the events
// in place, and the same frame can be counted for several types.
template <class T>
int CountOf(const common::event::Events& events) {
    int n = 0;
    for ([[maybe_unused]] const T& e : events.All<T>()) ++n;
    return n;
}

class ScreenPauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The load is only started here; complete() drives the harness until the handle is done,
        // and the result may be read after that.
        references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kUIReferences));
        ASSERT_TRUE(harness.complete(references));
        ASSERT_NE(references.result(), nullptr) << references.error();
        // The shared data points at the profile the service holds, so a change made through shared
        // is what the service later writes to storage.
        shared.Profile = profiles.PlayerProfile();
        player = world.new_entity();
        world.pool<Player>().add(player);
        pause = std::make_shared<ScreenPauseSystem>(Views::DefaultPlus1(), references.result()->PauseScreen, &profiles);
        systems.add(std::make_shared<UISystem>());
        systems.add(pause);
        systems.inject();
        systems.init();
        // The screen is loaded once the systems are injected and initialised. The exception is
        // checked apart from completion, because a load can complete by failing.
        auto load = pause->Load(systems);
        ASSERT_TRUE(harness.complete(load));
        ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        shared.State.Current = GameState::Run;
    }
    void TearDown() override { pause->destroy(systems); }

    // One frame of real time: the systems, then the engine; the events of the frame are counted.
    void Frame(float realSeconds = 0.1f) {
        // No system of this fixture sets the clock, so the unscaled delta is put in by hand, equal
        // to the time the engine frame gets.
        shared.Time.DeltaUnscaled = realSeconds;
        systems.run();
        harness.frame(realSeconds);
        paused += CountOf<GamePausedEvent>(shared.Events);
        unpaused += CountOf<GameUnpausedEvent>(shared.Events);
        endRuns += CountOf<EndRunEvent>(shared.Events);
        // The counts must be taken before this reset, which empties the bus; without it the next
        // frame would count the same events again.
        shared.Events.ResetAll();
    }
    // What the run screen's pause button does.
    void OpenByTheRunScreen() {
        auto& buffers = world.pool<common::event::EventComponent<UIScreenEvent>>();
        // The event goes into buffers that already exist in the world, not onto shared.Events. No
        // entity is made here, so with none left by SetUp nothing would be pushed and the screen
        // would stay closed.
        for (const plat::ecs::Entity e :
             world.filter(plat::ecs::Mask().inc<common::event::EventComponent<UIScreenEvent>>()))
            buffers.get(e).Push(
                UIScreenEvent{common::DataTags::Screens::PauseScreen, std::make_shared<Context>(), true});
        Frame();
    }
    void Press(const std::string& button) {
        driver.press("ScreenPause/" + button);
        // These frames carry zero time: the press is worked through without moving the countdown,
        // which is why a test can expect a resume time of exactly 0 right after it.
        for (int i = 0; i < 2; ++i) Frame(0.0f);
    }
    bool Shown() { return driver.is_shown("ScreenPause"); }

    // Declaration order matters: the profile service is built from the storage, the systems from
    // the world and shared data, and the driver from the harness engine. Each of these comes after
    // what it uses and is destroyed before it.
    plat::testing::EngineHarness harness{ShippedOptions()};
    plat::LoadHandle<UIReferencesConfig> references;
    std::shared_ptr<MemoryProfileStorage> storage = std::make_shared<MemoryProfileStorage>();
    ProfileService profiles{common::Log::Null(), storage};
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<ScreenPauseSystem> pause;
    plat::testing::UiDriver driver{harness.engine()};
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    // Running totals over the whole test, not per frame; Frame adds to them and nothing sets them
    // back.
    int paused = 0, unpaused = 0, endRuns = 0;
};

TEST_F(ScreenPauseTest, TheScreenStopsTheGameAndKeepsTheProfileWritten) {
    OpenByTheRunScreen();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(shared.Time.Paused);
    // Two different scores show that writing goes on while the screen is open: after the first
    // pass storage holds 77, so 78 can only come from a second write.
    for (const std::int32_t score : {77, 78}) {
        shared.Run->Score = score;
        shared.Profile->UpdateFromRun(*shared.Run, false);
        Frame();
        EXPECT_EQ(storage->Read().IncompleteRun.Score, score) << "written in a frame it was dirty";
    }
}

// The countdown runs in real time while the game stands; a second resume starts it again. Only
// the end of the run restores the time scale: a resume leaves a slow motion as it was.
TEST_F(ScreenPauseTest, ResumeCountsDownThreeRealSecondsAndASecondPressRestartsIt) {
    OpenByTheRunScreen();
    // At scale 0 a countdown fed by scaled time would stand still, so progress in the next frames
    // shows it uses real time.
    shared.Time.Scale = 0.0f;
    Press("Resume");
    EXPECT_EQ(unpaused, 1);
    EXPECT_FLOAT_EQ(pause->Screen()->ResumeTime(), 0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(pause->Screen()->ResumeTime(), 0.5f) << "a real half second at time scale 0";
    // Together with the frame above this makes 2.0 s, short of the three seconds, so the screen
    // must still be up.
    for (int i = 0; i < 3; ++i) Frame(0.5f);
    ASSERT_TRUE(Shown());
    Press("Resume");
    EXPECT_EQ(unpaused, 2);
    EXPECT_FLOAT_EQ(pause->Screen()->ResumeTime(), 0.0f) << "started again";
    // Five frames make 2.5 s since the second press. Without a restart the earlier 2.0 s would
    // count too, and the screen would have closed on the second of them.
    for (int i = 0; i < 5; ++i) Frame(0.5f);
    EXPECT_TRUE(Shown()) << "2.5 s after the second press";
    EXPECT_TRUE(shared.Time.Paused);
    Frame(0.5f);
    EXPECT_FALSE(Shown()) << "3 s after the second press";
    EXPECT_FALSE(shared.Time.Paused);
    EXPECT_EQ(shared.Time.Scale, 0.0f);
}

TEST_F(ScreenPauseTest, EndRunDuringTheCountdownEndsTheRunAsATerminatedDeath) {
    OpenByTheRunScreen();
    Press("Resume");
    shared.Time.Scale = 0.0f;
    // One second in, the countdown has two left, and Press adds no time; the screen closing below
    // is therefore the work of EndRun, not of the countdown running out.
    Frame(1.0f);
    Press("EndRun");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(shared.Time.Paused);
    // Unlike a resume, ending the run brings the scale back from 0 to 1.
    EXPECT_EQ(shared.Time.Scale, 1.0f);
    EXPECT_EQ(endRuns, 1);
    // Fatal on failure, so that the reads below don't ask for a component the player lacks.
    ASSERT_TRUE(world.pool<Dying>().has(player));
    EXPECT_TRUE(world.pool<Dying>().get(player).Terminated);
    EXPECT_FALSE(world.pool<Dying>().get(player).Recoverable) << "no revive offer";
}

TEST_F(ScreenPauseTest, ALossOfFocusRecordsTheRunAndPausesUnlessThePlayerIsDying) {
    shared.Run->Score = 420;
    pause->Defocus(systems);
    // Read before any Frame has run, so the write has to happen inside Defocus itself.
    EXPECT_EQ(storage->Read().IncompleteRun.Score, 420) << "recorded and written at once";
    Frame();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(shared.Time.Paused);
    EXPECT_EQ(paused, 1);

    // A new score tells this write from the first one, which would leave 420 in storage.
    shared.Run->Score = 430;
    pause->Defocus(systems);
    Frame();
    EXPECT_EQ(storage->Read().IncompleteRun.Score, 430);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(paused, 2) << "again while shown";

    Press("Resume");
    // Four seconds outlast the countdown, so the next part starts from a closed screen and a
    // running game.
    for (int i = 0; i < 4; ++i) Frame(1.0f);
    ASSERT_FALSE(Shown());
    world.pool<Dying>().add(player);
    shared.Run->Score = 440;
    pause->Defocus(systems);
    Frame();
    EXPECT_EQ(storage->Read().IncompleteRun.Score, 440) << "written while dying";
    EXPECT_FALSE(Shown());
    // The count still stands at 2 from the earlier part: with the player dying, the focus loss
    // saved the run but sent no pause event.
    EXPECT_EQ(paused, 2);
}

}  // namespace
}  // namespace zarn::tubeway2::testing

// Tutorial prompts of the track's triggers: shown on entry, taken away by time or on leaving,
// never while rewinding, and never left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/ui_driver.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "ui/framework/screen_delayed_despawn_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/tutorial/spawned_tutorial_screen_component.hpp"
#include "ui/model/tutorial/tutorial_screen_component.hpp"
#include "ui/model/tutorial/tutorial_screen_component_provider.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;

// The run state's prompt system over one world, frames of 0.25 s.
class TutorialScreens : public UITest {
protected:
    // The prompt template is loaded before the systems start, so Trigger can fall back on it from
    // the first line of a test. The despawn system has to be added before inject and init, which
    // work on the group as it stands.
    TutorialScreens() {
        prompt = LoadTemplate(ObjectNode("Prompt").component("TestScreen"));
        systems.add(despawn);
        systems.inject();
        systems.init();
    }
    // Runs before the members go, so the system ends while the world, the shared data and the
    // engine are still there. In a test that called EndRun, this comes after the direct destroy
    // call there.
    ~TutorialScreens() override { systems.destroy(); }

    // Only the raw pointer is returned, so the load handle is kept in loads for as long as the
    // fixture lives. The wait makes the load synchronous: a test can use the template at once,
    // without running frames.
    plat::Template* LoadTemplate(const ObjectNode& node) {
        auto load = harness.catalog().load<plat::Template>(plat::AssetKey(content.template_asset(node)));
        loads.push_back(load);
        return load.wait_for_completion();
    }
    // Makes the trigger and enters it in one call, so the next Frame already handles its first
    // entry. With onExit the prompt is tied to the trigger's mark, otherwise delay is its time in
    // seconds.
    plat::ecs::Entity Trigger(float delay, bool onExit, plat::Template* screen = nullptr) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<TutorialScreenComponent>().add(e) = TutorialScreenComponent{screen ? screen : prompt, delay, onExit};
        Enter(e);
        return e;
    }
    void Enter(plat::ecs::Entity e) { world.pool<TriggeredComponent>().add(e); }
    void Leave(plat::ecs::Entity e) { world.pool<TriggeredComponent>().del(e); }
    bool Triggered(plat::ecs::Entity e) { return world.pool<TriggeredComponent>().has(e); }
    // Rewinding is signalled by an entity that carries the component. Calls have to alternate,
    // starting with true: there is one rewinder, so a second true would forget the first entity
    // and leave it in the world.
    void Rewind(bool on) {
        if (!on) return world.del_entity(rewinder);
        rewinder = world.new_entity();
        world.pool<Rewinding>().add(rewinder);
    }
    // The run state's destroy step, and the frame's end that takes what it unloaded.
    void EndRun() {
        despawn->destroy(systems);
        harness.frame();
    }
    // The systems run before the engine's frame, so a prompt unloaded in this run is gone by the
    // time Loaded and Shown are read. Both steps get the same 0.25 s.
    void Frame() {
        shared.Time.Delta = 0.25f;
        systems.run();
        harness.frame(0.25f);
    }
    // The prompts on the layer now, shown or not.
    std::size_t Loaded() {
        // Null entries are skipped, so a screen that is already gone does not count as loaded.
        std::size_t n = 0;
        for (const UIScreen* screen : UIViews::Get(Views::Default()).Screens()) n += screen ? 1 : 0;
        return n;
    }
    // Counts by object name, which a prompt takes from its template. Screens from a template of
    // another name are left out.
    std::size_t Shown() {
        const auto screens = driver.active_screens();
        return static_cast<std::size_t>(std::count(screens.begin(), screens.end(), "Prompt"));
    }

    std::vector<plat::LoadHandle<plat::Template>> loads;
    plat::Template* prompt = nullptr;
    plat::ecs::World world;
    SharedData shared;
    // Takes the world and the address of shared, so it is declared after both: members are built
    // in that order and destroyed in reverse.
    plat::ecs::Systems systems{world, &shared};
    // Kept under its own type as well as in the group, because EndRun calls its destroy step
    // directly.
    std::shared_ptr<ScreenDelayedDespawnSystem> despawn =
        std::make_shared<ScreenDelayedDespawnSystem>(Views::Default());
    plat::testing::UiDriver driver{harness.engine()};
    plat::ecs::Entity rewinder = plat::ecs::kNoEntity;
};

TEST_F(TutorialScreens, ATimedPromptShowsFromItsEntryUntilItsTimeIsUp) {
    const plat::ecs::Entity e = Trigger(0.5f, false);
    std::vector<std::size_t> shown;
    // The fourth frame is one more than the prompt needs to go, and shows that it does not come
    // back by itself.
    for (int i = 0; i < 4; ++i) {
        Frame();
        shown.push_back(Shown());
        if (i == 0) {
            EXPECT_FALSE(Triggered(e)) << "the entry is taken";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 1, 0, 0})) << "0 s, then 0.25 s; gone once 0.5 s are counted";
    EXPECT_EQ(Loaded(), 0u) << "unloaded, not only hidden";
    EXPECT_FALSE(world.pool<SpawnedTutorialScreenComponent>().has(e));
    EXPECT_TRUE(world.pool<TutorialScreenComponent>().has(e)) << "a later entry shows it again";
    // Possible because the prompt's settings stayed on the entity while the record of the spawned
    // prompt was removed.
    Enter(e);
    Frame();
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(TutorialScreens, APromptWithoutTimeShowsAndGoesInOneFrame) {
    for (const float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        ScreenTrace().clear();
        Trigger(delay, false);
        Frame();
        // The prompt has come and gone within the frame, so Shown would read 0 whether or not it
        // ever appeared. The trace is what proves that it was enabled first. It is cleared for
        // each delay, since the list is compared whole.
        EXPECT_EQ(ScreenTrace(), (std::vector<std::string>{"Prompt woke", "Prompt enabled", "Prompt disabled"}));
        EXPECT_EQ(Loaded(), 0u);
    }
}

TEST_F(TutorialScreens, NothingShowsWhileRewindingAndTheEntryWaitsForItsEnd) {
    Rewind(true);
    const plat::ecs::Entity e = Trigger(1.0f, false);
    Frame();
    Frame();
    // Loaded rather than Shown, so a prompt that was built but kept hidden would fail here too.
    EXPECT_EQ(Loaded(), 0u);
    EXPECT_TRUE(Triggered(e)) << "kept for after the rewind";
    Rewind(false);
    // No new Enter is made: the mark left over from before the rewind is enough to bring the
    // prompt up.
    Frame();
    EXPECT_EQ(Shown(), 1u);
    EXPECT_FALSE(Triggered(e));
}

TEST_F(TutorialScreens, APromptTiedToItsTriggerStaysWhileTheTriggerIsMarked) {
    const plat::ecs::Entity stays = Trigger(0.25f, true);
    const plat::ecs::Entity left = Trigger(0.25f, true);
    // Eight frames are 2 s, eight times the delay of 0.25 s, so a timer would have taken both
    // prompts long before.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(Shown(), 2u) << "the delay does not count";
    EXPECT_TRUE(Triggered(stays));
    Leave(left);
    Frame();
    EXPECT_EQ(Shown(), 1u) << "gone in the frame its trigger is left";
    // The first trigger is still marked here, so no ordinary frame would take its prompt. Only the
    // destroy step can.
    EndRun();
    EXPECT_EQ(Loaded(), 0u) << "the end of the run takes the one still shown";
}

TEST_F(TutorialScreens, ANewEntryDuringATimedPromptIsTakenWithoutASecondPromptOrANewTimer) {
    const plat::ecs::Entity e = Trigger(0.75f, false);
    Frame();
    Frame();
    // The prompt has counted 0 s and 0.25 s so far. The third frame makes it 0.5 s and the fourth
    // 0.75 s, when it goes. A timer started again by this entry would still be running in the
    // fourth frame.
    Enter(e);
    Frame();
    EXPECT_FALSE(Triggered(e)) << "taken at once";
    EXPECT_EQ(Loaded(), 1u);
    Frame();
    EXPECT_EQ(Shown(), 0u) << "gone at 0.75 s from the first entry";
}

TEST_F(TutorialScreens, APromptWhoseEntityGoesIsTakenAway) {
    // Ten seconds are far more than the frames below add up to, so time cannot be what removes
    // either prompt.
    const plat::ecs::Entity timed = Trigger(10.0f, false);
    const plat::ecs::Entity tied = Trigger(10.0f, true);
    Frame();
    ASSERT_EQ(Shown(), 2u);
    world.del_entity(timed);  // its chunk despawned
    Frame();
    EXPECT_EQ(Loaded(), 1u);
    // No Frame follows, so the destroy step itself meets a prompt whose entity no longer exists.
    world.del_entity(tied);
    EndRun();
    EXPECT_EQ(Loaded(), 0u) << "the end of the run takes it too";
}

TEST_F(TutorialScreens, APromptThatCannotBeShownIsLoggedAndItsEntryTaken) {
    plat::Template* noScreen = LoadTemplate(ObjectNode("NotAScreen"));
    // Starts after the template is loaded, so the count at the end covers only the frames below.
    plat::testing::LogCapture log;
    const plat::ecs::Entity broken = Trigger(1.0f, false, noScreen);
    Trigger(1.0f, false);
    Frame();
    EXPECT_EQ(Shown(), 1u) << "the frame goes on with the other prompt";
    EXPECT_FALSE(Triggered(broken)) << "not tried again every frame";
    EXPECT_TRUE(
        log.contains("The tutorial prompt of entity " + std::to_string(broken) + " ('NotAScreen') cannot be shown"));
    Frame();
    // One error over two frames: because the entry was taken, the second frame neither retries nor
    // logs again.
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 1u);
}

TEST_F(TutorialScreens, TheContentRuleWantsAConvertedTriggerWithAScreen) {
    plat::SceneObject& o = Build(ObjectNode("Trigger").component("TutorialScreenComponentProvider", "{}"));
    std::vector<std::string> problems, warnings;
    TutorialScreenComponentProvider::CheckContent(*o.get_component<TutorialScreenComponentProvider>(), problems,
                                                  warnings);
    EXPECT_EQ(problems.size(), 2u) << "not converted, and no screen: " << ::testing::PrintToString(problems);
    // Searches the whole list, so the test does not depend on the order in which the problems are
    // reported.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("names no template with a screen at its root") != std::string::npos;
    }));
}

}  // namespace
}  // namespace zarn::tubeway2::testing

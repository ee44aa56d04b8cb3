// The home screen on the shipped screen asset, worked through the UI driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/event/event_component.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/base/hash.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/ui_driver.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "support/recording_analytics_poster.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/context.hpp"
#include "ui/model/events/ladder_context.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/events/ui_screen_shown_event.hpp"
#include "ui/screens/screen_main_system.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTags;
using plat::testing::ObjectNode;

constexpr const char* kUIReferences = "6ecb7640dba440959fbcee21ead96fbf";
// Shipped small portraits.
constexpr const char* kMiniRook = "cc12db6235bed37f3998033282a8a4e8";
constexpr const char* kMiniTilly = "65eea9c9ca0788902575ce65db53961a";
constexpr const char* kMiniMoss = "76c03f1c722043e7ad3a52e05fcb5a3e";
// The key of a sprite that cannot be loaded. It belongs to a roster entry that is otherwise
// complete, so only the portrait load fails for that character.
constexpr const char* kNoSuchSprite = "00000000000000000000000000000bad";

constexpr std::int32_t kRook = 101, kTilly = 202, kMoss = 303, kBroken = 404;

// Takes the options shared by the UI tests and points them at the shipped content. Assigning
// register_types replaces the callback already there, so the test types are registered again here
// next to the animation types that the screen's animator needs.
plat::testing::HarnessOptions HomeOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterTestTypes(registry);
        plat::register_anim_types(registry);
    };
    return options;
}

// Fills only the fields these tests depend on; the rest keep their defaults.
CharacterMetaInfo Entry(const char* name, std::int32_t tag, const char* mini) {
    CharacterMetaInfo meta;
    meta.Name = name;
    meta.DataTag = tag;
    meta.SpriteReferenceMini = SpriteReference(mini);
    return meta;
}

// Home as the game enters it: the UI system and the home screen system over one world, the
// screen loaded and initialised.
class ScreenMainTest : public ::testing::Test {
protected:
    // The order matters. The roster and the current character are set before the system loads,
    // since the first refresh already loads that character's portrait. The systems are injected
    // before the load, and the load finishes before init, which shows the screen.
    void SetUp() override {
        ScreenTrace().clear();
        roster.CharactersDataConfigs = {Entry("Rook", kRook, kMiniRook), Entry("Tilly", kTilly, kMiniTilly),
                                        Entry("Moss", kMoss, kMiniMoss), Entry("Broken", kBroken, kNoSuchSprite)};
        Profile().SetCharacter(kRook);
        references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kUIReferences));
        ASSERT_TRUE(harness.complete(references));
        ASSERT_NE(references.result(), nullptr) << references.error();
        home = std::make_shared<ScreenMainSystem>(Views::Default(), references.result(), &roster, dashers, ladders);
        systems.add(std::make_shared<UISystem>());
        systems.add(home);
        systems.inject();
        LoadHome();
        systems.init();
        harness.frame();  // the screen's first frame
        // A fatal assertion inside a void helper such as LoadHome leaves only that helper. This
        // check is made in SetUp itself, so without a screen the test body is not run.
        ASSERT_NE(Screen(), nullptr);
    }

    // Runs the engine until the load has finished and then reports its exception, so a failed load
    // shows its message and not just a missing screen later on.
    void LoadHome() {
        auto load = home->Load(systems);
        ASSERT_TRUE(harness.complete(load));
        ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
    }
    // Home again after the run's end unloaded the screen.
    void EnterHomeAgain() {
        // Repeats the load, init and frame of SetUp on the same system. The profile, the event
        // buses and the recorder are not reset, so counts carry on from the earlier visit.
        LoadHome();
        home->init(systems);
        harness.frame();
        ASSERT_NE(Screen(), nullptr);
    }
    // Destroys the home system's part the way the end of a run does. The frame afterwards lets the
    // unloading take effect before a test looks at the scene or at reference counts.
    void LeaveRun() {
        home->destroy(systems);
        harness.frame();
    }

    // The screens registered under their tags.
    std::map<common::DataTag, const UIScreen*> Registered() {
        // Reads the tag table from the first entity with a UIComponent, so one must exist. The
        // screens are compared by address, which tells a newly loaded home screen from the one
        // before it.
        std::map<common::DataTag, const UIScreen*> out;
        for (const auto& [tag, screen] :
             world.pool<UIComponent>().get(world.filter(plat::ecs::Mask().inc<UIComponent>()).first()).DatatagToScreen)
            out.emplace(tag, screen.try_get());
        return out;
    }

    PlayerProfile& Profile() { return *shared.Profile; }
    // Asked anew each time, since the pointer changes with every load and is null between LeaveRun
    // and EnterHomeAgain. Do not keep it across those calls.
    ScreenMain* Screen() const { return home->Screen(); }
    plat::Animator& Animator() { return *driver.find("ScreenMain")->get_component<plat::Animator>(); }

    // Nothing here takes the events off the bus, so the result is a running total: after two
    // visits with one start each it holds two. A test that wants a fresh count has to reset the
    // bus itself.
    std::vector<StateChangeEvent> StateRequests() const {
        std::vector<StateChangeEvent> out;
        for (const StateChangeEvent& e : shared.Events.All<StateChangeEvent>()) out.push_back(e);
        return out;
    }
    // These events live in components of the world, not on the shared bus. They are copied from
    // each entity that has such a component, and reading does not consume them.
    std::vector<UIScreenEvent> ScreenEvents() {
        std::vector<UIScreenEvent> out;
        auto& pool = world.pool<common::event::EventComponent<UIScreenEvent>>();
        for (const plat::ecs::Entity e :
             world.filter(plat::ecs::Mask().inc<common::event::EventComponent<UIScreenEvent>>()))
            for (const UIScreenEvent& event : pool.get(e).All()) out.push_back(event);
        return out;
    }
    // Counts from the moment tracing was turned on. Without set_trace_enabled(true) it gives 0
    // whatever the animator did.
    int TriggersSet(const std::string& name) {
        const auto& trace = Animator().trace();
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const plat::AnimatorTraceEntry& e) {
            return e.kind == plat::AnimatorTraceEntry::Kind::Trigger && e.name == name;
        }));
    }
    // An empty name stands for no sprite, so a missing portrait fails the comparison without a
    // null dereference.
    std::string PortraitShown() {
        const auto& sprite = driver.find("ScreenMain/Portrait")->get_component<plat::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    // How many references the catalog holds on an asset. The portrait tests use it to see that a
    // replaced or late load is let go: 1 while shown, 0 afterwards.
    int Held(const char* guid) { return harness.catalog().reference_count(plat::AssetKey(guid)); }

    // The injected touch needs frames to go through input and reach the button, so results can be
    // read as soon as this returns.
    void Press(const std::string& path) {
        driver.press(path);
        harness.frames(2);
    }

    // A screen of the default+1 layer without graphics: it covers nothing.
    TestScreen& OtherScreen(bool fullScreen) {
        // The rect spans its whole parent but draws nothing, so it cannot catch the touch itself.
        // If it blocks the play touch, that comes from its registration and its full-screen flag.
        // Each call makes and loads a new screen, which belongs to the layer's views and starts
        // out neither registered nor explicitly activated.
        const std::string guid =
            content.template_asset(ObjectNode(fullScreen ? "Cover" : "Other")
                                       .rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})")
                                       .component("TestScreen", fullScreen ? R"({"_isFullScreen": true})" : "{}"));
        auto load = UIViews::Get(Views::DefaultPlus1()).Load(UIScreenReference<TestScreen>(guid));
        EXPECT_TRUE(harness.complete(load));
        EXPECT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        return *load.result();
    }
    // Another screen closes: the home screen refreshes.
    void CloseAScreen() {
        // The screen is loaded on the first call only and then reused. A test that holds loads
        // back has to call this once beforehand, and one that unloads this layer must not call it
        // afterwards, since the pointer is kept.
        if (!_closing) _closing = &OtherScreen(false);
        _closing->SetActive(true);
        _closing->SetActive(false);
    }

    // Members are destroyed in reverse order, so the harness, declared first, goes last, after
    // everything that uses its engine or catalog. In the same way the roster and the collections
    // outlive the home system, and the world and shared data outlive the systems built on them.
    plat::testing::EngineHarness harness{HomeOptions()};
    plat::testing::ContentBuilder content{harness.catalog()};
    CharactersDataConfig roster;
    Gamedata::DasherCollection dashers;
    Gamedata::LadderCollection ladders;
    zarn::testing::ScopedRecordingPoster recorder;
    plat::LoadHandle<UIReferencesConfig> references;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<ScreenMainSystem> home;
    plat::testing::UiDriver driver{harness.engine()};

private:
    TestScreen* _closing = nullptr;
};

TEST_F(ScreenMainTest, InitShowsTheScreenAndHandsItsAnimatorToTheTimelines) {
    EXPECT_EQ(driver.active_screens(), std::vector<std::string>{"ScreenMain"});
    const auto [shown, event] = shared.Events.Last<UIScreenShownEvent>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(event.ScreenTag, DataTags::Screens::Main);
    // The animator is announced on a bus of its own, apart from the one that carries the screen's
    // shown event.
    const auto [added, animator] = shared.TimelineEvents.Last<AddTimelineAnimatorEvent>();
    ASSERT_TRUE(added);
    EXPECT_EQ(animator.Tag, DataTags::Animation::HomeUI);
    EXPECT_EQ(animator.Animator.try_get(), &Animator());
    EXPECT_EQ(Registered(), (std::map<common::DataTag, const UIScreen*>{{DataTags::Screens::Main, Screen()}}))
        << "the intro's screen event hides it by its tag";
    // The intro's timeline hides these two by name.
    const plat::SceneObject& root = *driver.find("ScreenMain");
    // Being found is not enough: the parent check makes sure that both are direct children of the
    // screen's root.
    for (const char* name : {"TapToStart", "Buttons"}) {
        const plat::Transform* child = root.transform().find(name);
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(child->parent(), &root.transform()) << name;
    }
}

TEST_F(ScreenMainTest, APressOnTheTouchAreaStartsOneGame) {
    // Four runs are already counted, so the game about to start is reported as number 5, and the
    // character's level is the 3 set here.
    Profile().SetRuns(4);
    Profile().SetDasherLevel(kRook, 3);
    Press("ScreenMain/TapToStart");
    ASSERT_EQ(StateRequests().size(), 1u);
    EXPECT_EQ(StateRequests().front().NextState, GameState::HomeToRun);
    ASSERT_EQ(recorder->Names(), std::vector<std::string>{"game_start"});
    const analytics::ParameterMap expected{
        {"location", std::string()},
        {"active_features", std::vector<std::string>{}},
        {"game_no", 5},
        {"run_no", 1},
        {"character", std::string("Rook")},
        {"character_lvl", 3},
    };
    EXPECT_TRUE(recorder->Events.front().Parameters == expected);

    // Two fingers in one frame, then taps through the intro and the run: the screen stays live
    // all along, and none of them starts again or switches back.
    plat::InputInjector fingers(harness.engine());
    const plat::Vec2 centre = driver.centre_of("ScreenMain/TapToStart");
    // Two pointer ids at the same spot before any frame runs, so both touches reach the screen
    // together. The game has already started by then, and neither may add a request.
    fingers.tap(centre, 1);
    fingers.tap(centre, 2);
    harness.frames(2);
    Press("ScreenMain/TapToStart");
    harness.frames(30);
    Press("ScreenMain/TapToStart");
    EXPECT_EQ(StateRequests().size(), 1u);
    EXPECT_EQ(recorder->Events.size(), 1u);

    // The run's end unloads the screen and clears the flag; the next visit home starts again.
    LeaveRun();
    EXPECT_TRUE(driver.active_screens().empty());
    // Neither the bus nor the recorder was cleared, so the second start brings both totals to 2.
    EnterHomeAgain();
    Press("ScreenMain/TapToStart");
    EXPECT_EQ(StateRequests().size(), 2u);
    EXPECT_EQ(recorder->Events.size(), 2u);
}

// The intro into a run hides the home screen by its tag, as timelines drive screens; it stays
// loaded, and bound, until the Run state's destroy unloads it and takes it off the tag.
TEST_F(ScreenMainTest, TheIntrosScreenEventHidesTheScreenWhichStaysLoadedUntilTheRunEnds) {
    Press("ScreenMain/TapToStart");
    auto context = std::make_shared<Context>();
    context->ActivateImmideatly = true;
    // The event goes into the component that already exists in the world, which is where the
    // button's own screen events are found too. The false closes the screen that has this tag.
    world.pool<common::event::EventComponent<UIScreenEvent>>()
        .get(world.filter(plat::ecs::Mask().inc<common::event::EventComponent<UIScreenEvent>>()).first())
        .Push(UIScreenEvent{DataTags::Screens::Main, context, false});
    // Pushing only queues the event. Running the systems lets the UI system act on it, and the
    // frame then applies the result.
    systems.run();
    harness.frame();
    EXPECT_TRUE(driver.active_screens().empty()) << "the home screen is drawn over the run";
    ASSERT_NE(Screen(), nullptr) << "unloaded before the run's end";
    // Hidden is not the same as taken off: the tag has to keep its screen until LeaveRun, which
    // the checks below then find cleared.
    EXPECT_EQ(Registered().size(), 1u);
    LeaveRun();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(Registered().empty()) << "the tag still names the unloaded screen";
    EnterHomeAgain();
    EXPECT_EQ(driver.active_screens(), std::vector<std::string>{"ScreenMain"});
    EXPECT_EQ(Registered(), (std::map<common::DataTag, const UIScreen*>{{DataTags::Screens::Main, Screen()}}));
}

TEST_F(ScreenMainTest, TwoTouchesInTheFirstFrameStartOneGame) {
    // Unlike the test above, no game has started yet when the two touches arrive together, so the
    // first must block the second within the same frame.
    plat::InputInjector fingers(harness.engine());
    const plat::Vec2 centre = driver.centre_of("ScreenMain/TapToStart");
    fingers.tap(centre, 0);
    fingers.tap(centre, 1);
    harness.frames(2);
    EXPECT_EQ(StateRequests().size(), 1u);
    EXPECT_EQ(recorder->Events.size(), 1u);
}

TEST_F(ScreenMainTest, WhatBlocksThePlayTouch) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool starts;
    };
    // A screen blocks the touch only if it is active, registered and full-screen at once. The
    // first case has all three, and each of the last three cases lacks exactly one of them and
    // lets the game start. The console and the pause block on their own.
    const std::vector<Case> cases = {
        {"an active registered full-screen screen",
         [this] {
             TestScreen& cover = OtherScreen(true);
             UIScreenRegistration::RegisterScreen(world, DataTags::Screens::Settings, cover);
             cover.SetActive(true);
         },
         false},
        {"the console", [this] { shared.Console.IsVisible = true; }, false},
        {"the pause", [this] { shared.Time.Paused = true; }, false},
        {"an inactive registered full-screen screen",
         [this] { UIScreenRegistration::RegisterScreen(world, DataTags::Screens::Settings, OtherScreen(true)); }, true},
        {"an active registered screen that is not full-screen",
         [this] {
             TestScreen& other = OtherScreen(false);
             UIScreenRegistration::RegisterScreen(world, DataTags::Screens::Settings, other);
             other.SetActive(true);
         },
         true},
        {"an active full-screen screen that is not registered", [this] { OtherScreen(true).SetActive(true); }, true},
    };
    for (const Case& c : cases) {
        shared.Console.IsVisible = false;
        shared.Time.Paused = false;
        // Undoes the case before. The tag is taken off before the screens are unloaded, so it
        // never names a screen that is gone. On the first pass there is nothing to undo.
        UIScreenRegistration::DeregisterScreen(world, DataTags::Screens::Settings);
        UIViews::Get(Views::DefaultPlus1()).UnloadAll();
        LeaveRun();
        // State requests add up on the bus, so without this a case that starts a game would spoil
        // the count of the next one. It comes before EnterHomeAgain, and the recorder is cleared
        // at the end of the pass for the same reason.
        shared.Events.ResetAll();
        EnterHomeAgain();
        c.setUp();
        Press("ScreenMain/TapToStart");
        EXPECT_EQ(StateRequests().size(), c.starts ? 1u : 0u) << c.name;
        EXPECT_EQ(recorder->Events.size(), c.starts ? 1u : 0u) << c.name;
        recorder->Events.clear();
    }
}

TEST_F(ScreenMainTest, TheButtonsOpenTheirScreensAndAfterThePlayTouchOnlyTheCharacters) {
    Profile().SetCoins(250);
    Profile().SetCurrentCharacterHighscore(4200);
    const char* buttons[] = {"ScreenMain/Buttons/BtnScoreLadder", "ScreenMain/Buttons/BtnDasherDetails",
                             "ScreenMain/Buttons/BtnShop", "ScreenMain/Buttons/BtnSettingsMenu"};
    for (const char* button : buttons) Press(button);
    std::vector<UIScreenEvent> events = ScreenEvents();
    ASSERT_EQ(events.size(), 4u);
    const std::vector<common::DataTag> opened = {DataTags::Screens::ScoreLadder, DataTags::Screens::DasherSelection,
                                                 DataTags::Screens::ScreenShop, DataTags::Screens::Settings};
    // Only the dasher selection is opened without the flag; the other three carry it.
    const bool activateAtOnce[] = {true, false, true, true};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].ScreenTag, opened[i]) << buttons[i];
        EXPECT_TRUE(events[i].Open) << buttons[i];
        ASSERT_NE(events[i].Context, nullptr) << buttons[i];
        EXPECT_EQ(events[i].Context->ActivateImmideatly, activateAtOnce[i]) << buttons[i];
    }
    // The ladder's event carries a richer context, with the coins and the high score as they were
    // at the press. The cast gives null if a plain Context was sent.
    const auto* ladder = dynamic_cast<const LadderContext*>(events[0].Context.get());
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->CoinsInitAmount, 250);
    EXPECT_EQ(ladder->ScoreInitAmount, 4200);

    Press("ScreenMain/TapToStart");
    // All four buttons are pressed again, but the list, which still holds the first four events,
    // grows by one only. After the play touch just the dasher selection still answers.
    for (const char* button : buttons) Press(button);
    events = ScreenEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events.back().ScreenTag, DataTags::Screens::DasherSelection);
}

TEST_F(ScreenMainTest, LabelsShowTheBalancesPlainAndTheHighScoreGrouped) {
    Profile().SetCoins(12345);
    Profile().SetKeys(1200);
    Profile().SetCurrentCharacterHighscore(1234567);
    // The high score is written on a refresh, and closing another screen brings one about.
    CloseAScreen();
    EXPECT_EQ(driver.text_of("ScreenMain/Header/Coins"), "12345");
    EXPECT_EQ(driver.text_of("ScreenMain/Header/Keys"), "1200");
    EXPECT_EQ(driver.text_of("ScreenMain/HighScore/HighScoreValue"), "1,234,567");

    // A reward claimed on a screen above: the balances follow at once, without a refresh.
    Profile().SetCoins(99999);
    Profile().SetKeys(7);
    // No screen was closed since the balances changed, so these labels must follow the profile by
    // themselves.
    EXPECT_EQ(driver.text_of("ScreenMain/Header/Coins"), "99999");
    EXPECT_EQ(driver.text_of("ScreenMain/Header/Keys"), "7");
}

TEST_F(ScreenMainTest, HasHighScoreIsResetBeforeTheFirstFinishedRunAndSetAfter) {
    const int hasHighScore = plat::animator_id("HasHighScore");
    EXPECT_TRUE(Animator().current_state(0).is_name("Idle"));
    EXPECT_FALSE(driver.is_shown("ScreenMain/HighScore")) << "nothing to show before a run";
    for (const int runs : {0, 1}) {
        Profile().SetRuns(runs);
        // Set by hand before each refresh, so the pass with 0 runs can read false only if the
        // refresh resets it. With 1 run it must still be set afterwards.
        Animator().set_trigger(hasHighScore);
        // Refreshes directly and runs no frame before the check, so the animator has had no chance
        // to use up the trigger in a transition.
        Screen()->UpdateFromProfile(Profile());
        EXPECT_EQ(Animator().get_bool(hasHighScore), runs >= 1) << runs << " runs";
    }
    harness.frames(2);  // the transition, then the new state's clip
    EXPECT_TRUE(Animator().current_state(0).is_name("HighScore"));
    EXPECT_TRUE(driver.is_shown("ScreenMain/HighScore"));
}

TEST_F(ScreenMainTest, ThePortraitReloadsOnceWhenTheCharacterChanged) {
    // Tracing starts after SetUp, so the portrait load of the first refresh is not part of the
    // counts below.
    Animator().set_trace_enabled(true);
    // The first refresh, before the screen's first frame, loaded Rook's.
    harness.frame();
    EXPECT_EQ(PortraitShown(), "PortraitMiniRook");
    EXPECT_EQ(Held(kMiniRook), 1);

    CloseAScreen();
    harness.frame();
    EXPECT_EQ(TriggersSet("DasherChanged"), 0) << "no change, no reload";
    EXPECT_EQ(Held(kMiniRook), 1);

    // A new character alone changes nothing on the screen; the reload comes with the next refresh.
    // The trigger count goes from 0 to 1, and a further refresh with the same character leaves it
    // at 1.
    Profile().SetCharacter(kTilly);
    CloseAScreen();
    harness.frame();
    EXPECT_EQ(TriggersSet("DasherChanged"), 1);
    EXPECT_EQ(PortraitShown(), "PortraitMiniTilly");
    EXPECT_EQ(Held(kMiniTilly), 1);
    EXPECT_EQ(Held(kMiniRook), 0) << "the old portrait is let go";
    CloseAScreen();
    harness.frame();
    EXPECT_EQ(TriggersSet("DasherChanged"), 1);

    // A portrait that does not load: the old one stays, loaded, and the next refresh tries again.
    Profile().SetCharacter(kBroken);
    CloseAScreen();
    harness.frame();
    EXPECT_EQ(PortraitShown(), "PortraitMiniTilly");
    EXPECT_EQ(Held(kMiniTilly), 1);
    CloseAScreen();
    harness.frame();
    // One for Tilly and one for each of the two refreshes with the broken portrait. The trigger
    // therefore marks an attempt, not a success, and a failed load is not remembered as done.
    EXPECT_EQ(TriggersSet("DasherChanged"), 3);
    EXPECT_EQ(PortraitShown(), "PortraitMiniTilly");

    LeaveRun();
    // Leaving has to release the portrait that is shown, which here is still Tilly's, since the
    // broken one never took its place.
    EXPECT_EQ(Held(kMiniTilly), 0) << "the screen lets go of its portrait";
}

TEST_F(ScreenMainTest, APortraitLoadThatEndsLateOnlyLetsGoOfItsHandle) {
    harness.frame();
    ASSERT_EQ(PortraitShown(), "PortraitMiniRook");
    CloseAScreen();  // its screen is at hand before loads stall

    // Superseded: Tilly's load is still out when Moss's begins, and ends after it.
    harness.catalog().set_latency(plat::LoadLatency::after_frames(3));
    // Tilly's load starts under the three-frame latency and Moss's under the next-frame one, so
    // they finish in the opposite order to their start.
    Profile().SetCharacter(kTilly);
    CloseAScreen();
    harness.catalog().set_latency(plat::LoadLatency::next_frame());
    Profile().SetCharacter(kMoss);
    CloseAScreen();
    // Four frames are enough for both loads to end. The late one must not replace Moss's portrait,
    // and its reference must drop to 0 all the same.
    harness.frames(4);
    EXPECT_EQ(PortraitShown(), "PortraitMiniMoss");
    EXPECT_EQ(Held(kMiniTilly), 0);
    EXPECT_EQ(Held(kMiniMoss), 1);
    EXPECT_EQ(Held(kMiniRook), 0);

    // Outlived: the screen is gone when Tilly's load ends.
    harness.catalog().set_latency(plat::LoadLatency::manual());
    // With manual latency the load stays open until the test completes it, so the screen can be
    // unloaded while it is still out.
    Profile().SetCharacter(kTilly);
    CloseAScreen();
    LeaveRun();
    ASSERT_EQ(driver.find("ScreenMain"), nullptr);
    // Exactly one load was waiting, namely Tilly's. Its completion runs with no screen left, so it
    // may only release the reference and must not touch the portrait image.
    EXPECT_EQ(harness.catalog().complete_pending(), 1u);
    EXPECT_EQ(Held(kMiniTilly), 0);
    EXPECT_EQ(Held(kMiniMoss), 0);
}

TEST_F(ScreenMainTest, AScreenStillLoadedGoesWithItsSystem) {
    {
        // A second home system in a group of its own, but over the same world, shared data and
        // view layer. Its destroy is never called: when the block ends, the group and the last
        // pointer to it go, and its screen has to go with them.
        auto other =
            std::make_shared<ScreenMainSystem>(Views::Default(), references.result(), &roster, dashers, ladders);
        plat::ecs::Systems group(world, &shared);
        group.add(other);
        group.inject();
        auto load = other->Load(group);
        ASSERT_TRUE(harness.complete(load));
        other->init(group);
        harness.frame();
        ASSERT_EQ(UIViews::Get(Views::Default()).Screens().size(), 2u);
    }
    harness.frame();
    // Only the fixture's own screen may remain. The steps after this check that it still refreshes
    // and follows the profile, so the other system took down nothing but its own.
    EXPECT_EQ(UIViews::Get(Views::Default()).Screens(), std::vector<UIScreen*>{Screen()});
    CloseAScreen();
    Profile().SetCoins(3);
    EXPECT_EQ(driver.text_of("ScreenMain/Header/Coins"), "3");
}

// The ladder has one step at 1000 for Rook; Tilly can be unlocked without being seen.
class ScreenMainMarkersTest : public ScreenMainTest {
protected:
    // The collections are filled before the base SetUp, which passes them to the home system's
    // constructor. The step is also kept as a member, because the test needs the same values to
    // compute its claim hash.
    void SetUp() override {
        Gamedata::Dasher tilly;
        tilly.DataTag = kTilly;
        tilly.Available = true;
        dashers.Dashers = {tilly};
        step.Score = 1000;
        Gamedata::DasherLadder ladder;
        ladder.DataTag = kRook;
        ladder.DasherLadderSteps = {step};
        ladders.DasherLadders = {ladder};
        ScreenMainTest::SetUp();
    }

    Gamedata::DasherLadderStep step;
};

TEST_F(ScreenMainMarkersTest, MarkLadderRewardsStrictlyBelowTheHighScoreAndCharactersNotSeen) {
    struct Case {
        const char* name;
        std::function<void(PlayerProfile&)> setUp;
        bool ladderMarker, charactersMarker;
    };
    // The profile is not reset between cases, so each one builds on those before it. The high
    // score of 1001 stays to the end, and the ladder marker goes off only because the reward gets
    // claimed. At 1000, equal to the step's score, it is not on yet.
    const std::vector<Case> cases = {
        {"nothing new", [](PlayerProfile&) {}, false, false},
        {"a high score equal to the step's score", [](PlayerProfile& p) { p.SetCurrentCharacterHighscore(1000); },
         false, false},
        {"a high score above it", [](PlayerProfile& p) { p.SetCurrentCharacterHighscore(1001); }, true, false},
        {"its reward claimed",
         [&](PlayerProfile& p) {
             // Marks the reward as claimed by adding to the profile's own list for Rook. The hash
             // is made from the step and its index, 0 for the only step of the ladder.
             p.GetLadderClaimedRewards(kRook).push_back(Gamedata::DasherLadderStepExtensions::GetHash(step, 0));
         },
         false, false},
        {"a character unlocked and not seen", [](PlayerProfile& p) { p.SetDasherUnlock(kTilly, true); }, false, true},
        {"seen", [](PlayerProfile& p) { p.SetDasherSeen(kTilly, true); }, false, false},
    };
    for (const Case& c : cases) {
        c.setUp(Profile());
        // The markers are worked out on a refresh, so each change to the profile needs one before
        // they are read.
        CloseAScreen();
        EXPECT_EQ(driver.is_shown("ScreenMain/Buttons/BtnScoreLadder/BreadCrumb"), c.ladderMarker) << c.name;
        EXPECT_EQ(driver.is_shown("ScreenMain/Buttons/BtnDasherDetails/BreadCrumb"), c.charactersMarker) << c.name;
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing

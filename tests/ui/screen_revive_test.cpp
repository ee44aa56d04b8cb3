// The revive screen on the shipped screen asset beside the run-over screen, through the UI driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/log/log.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/ui_driver.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "support/revive_price_cases.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/revive_event.hpp"
#include "ui/screens/screen_pause_system.hpp"
#include "ui/screens/screen_revive_system.hpp"
#include "ui/screens/screen_run_over_system.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTags;
using State = UIButtonState::State;

// Key of the config that supplies the run-over, revive and pause screen references used in Start.
constexpr const char* kUIReferences = "6ecb7640dba440959fbcee21ead96fbf";

// The callback set here takes the place of any in the base options, hence the explicit
// RegisterTestTypes call. The animation types are needed because the tests read the trace of the
// revive screen's Animator.
plat::testing::HarnessOptions ShippedOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterTestTypes(registry);
        plat::register_anim_types(registry);
    };
    return options;
}

// The run state's end-of-run screens over one world, loaded, at a revive price; beside them the
// run's pause, not loaded, whose focus loss saves the run.
class EndOfRunScreens {
public:
    // The set-up lives in Start because gtest's ASSERT macros return from the function and so
    // can't be used in a constructor. A failed assertion ends Start only; the object still gets
    // built.
    explicit EndOfRunScreens(std::int32_t price = 1) { Start(price); }
    // Start may have returned before making the screens, so both pointers are checked. The body
    // runs before the members are destroyed, while the systems and the harness still exist.
    ~EndOfRunScreens() {
        if (runOver) runOver->destroy(systems);
        if (revive) revive->destroy(systems);
    }
    void Start(std::int32_t price) {
        references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kUIReferences));
        ASSERT_TRUE(harness.complete(references));
        ASSERT_NE(references.result(), nullptr) << references.error();
        // The revive system is handed the address of config, so the price is set before the system
        // is made and config has to live as long as it does.
        config.Price = price;
        config.RevivesAllowed = 1;
        shared.Profile = profiles.PlayerProfile();
        runOver = std::make_shared<ScreenRunOverSystem>(common::Logs::Default(), Views::Default(),
                                                        references.result()->RunOverScreen);
        revive = std::make_shared<ScreenReviveSystem>(Views::Default(), references.result()->ReviveScreen, &config,
                                                      &profiles);
        systems.add(std::make_shared<UISystem>());
        systems.add(runOver);
        systems.add(revive);
        systems.add(
            std::make_shared<ScreenPauseSystem>(Views::DefaultPlus1(), references.result()->PauseScreen, &profiles));
        systems.inject();
        systems.init();
        // The casts give both pointers one type, which the braced list needs for its element type
        // to be deduced. The pause system is left out of the list and so gets no Load call.
        for (common::IEcsLoadSystem* screen : {static_cast<common::IEcsLoadSystem*>(runOver.get()),
                                               static_cast<common::IEcsLoadSystem*>(revive.get())}) {
            auto load = screen->Load(systems);
            ASSERT_TRUE(harness.complete(load));
            ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        }
        // Comes after the loads because the Animator is looked up on the loaded revive screen.
        // NotEnoughKeysTriggers relies on the trace being on.
        Animator().set_trace_enabled(true);
        shared.State.Current = GameState::Run;
    }
    // One frame: the systems, then the engine; what the gameplay bus held is kept.
    void Frame() {
        // The revive events are copied out before the reset, or they would be gone by the time a
        // test looks. The timeline events sit on a separate bus that this reset doesn't touch, and
        // Requested and Destroyed read them there.
        systems.run();
        harness.frame(0.1f);
        for (const ReviveEvent& e : shared.Events.All<ReviveEvent>()) revives.push_back(e);
        shared.Events.ResetAll();
    }
    // The death is pushed before the frame so that the systems find it in that same run. Deaths a
    // test pushed beforehand share the frame and come ahead of this one.
    void Die(bool canRevive = true, bool terminated = false) {
        shared.Events.Push(DeathEvent{canRevive, terminated});
        Frame();
    }
    // The two harness frames advance the engine alone so that it can work through the press; the
    // full Frame after them runs the systems and collects any revive event into revives.
    void Press(const std::string& button) {
        driver.press("ScreenRevive/" + button);
        harness.frames(2);
        Frame();
    }
    // The game killed after a loss of focus, started again on the same storage: the keys the
    // start finds once it has banked the unfinished run.
    std::int32_t KeysAfterARestart() {
        // Focus loss is sent through the whole system list, as this is what makes the pause system
        // save the run.
        common::EcsSystemsExtensions::Defocus(systems);
        // A second service on the same storage sees only what was written there, as a new process
        // would; changes held just in the old profile are lost to it.
        ProfileService restarted(common::Log::Null(), storage);
        auto load = restarted.LoadOrInitialize({});
        // EXPECT is used as the function returns a value, which a fatal assertion doesn't allow.
        EXPECT_TRUE(harness.complete(load) && load.is_succeeded());
        restarted.PlayerProfile()->AddIncompleteRun();
        return restarted.PlayerProfile()->Keys();
    }
    // Returns the full list of tags rather than a yes or no, so a comparison also fails on an
    // extra or repeated request.
    std::vector<common::DataTag> Requested() {
        std::vector<common::DataTag> out;
        for (const TimelineEvent& e : shared.TimelineEvents.All<TimelineEvent>()) out.push_back(e.Tag);
        return out;
    }
    std::vector<common::DataTag> Destroyed() {
        std::vector<common::DataTag> out;
        for (const DestroyTimelineEvent& e : shared.TimelineEvents.All<DestroyTimelineEvent>())
            out.push_back(e.DataTag);
        return out;
    }
    plat::Animator& Animator() { return *driver.find("ScreenRevive")->get_component<plat::Animator>(); }
    // Counts over the trace gathered since Start switched it on, so the number adds up across
    // presses.
    int NotEnoughKeysTriggers() {
        const auto& trace = Animator().trace();
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const plat::AnimatorTraceEntry& e) {
            return e.kind == plat::AnimatorTraceEntry::Kind::Trigger && e.name == "NotEnoughKeys";
        }));
    }
    std::string Text(const std::string& path) {
        return driver.find("ScreenRevive/" + path)->get_component<plat::TextLabel>()->text();
    }
    State Look() { return driver.find("ScreenRevive/Revive")->get_component<UIButtonState>()->CurrentState(); }
    // The driver answers with the reason a button can't be pressed; an empty reason means it can.
    bool Pressable(const std::string& button) { return driver.why_not_pressable("ScreenRevive/" + button).empty(); }

    // Members are built in this order and destroyed in reverse: storage before the service that
    // uses it, world and shared data before the systems, and the harness before the driver on its
    // engine.
    plat::testing::EngineHarness harness{ShippedOptions()};
    plat::LoadHandle<UIReferencesConfig> references;
    ReviveConfig config;
    std::shared_ptr<MemoryProfileStorage> storage = std::make_shared<MemoryProfileStorage>();
    ProfileService profiles{common::Log::Null(), storage};
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<ScreenRunOverSystem> runOver;
    std::shared_ptr<ScreenReviveSystem> revive;
    plat::testing::UiDriver driver{harness.engine()};
    // Every revive event since construction, gathered by Frame; its size shows whether a second
    // press got through.
    std::vector<ReviveEvent> revives;
};

// Gives the tests that need just the default price of 1 a ready fixture. Tests with a table of
// prices or balances build EndOfRunScreens themselves, to start each case from a new world and
// profile.
class EndOfRunScreensTest : public ::testing::Test, public EndOfRunScreens {};

TEST_F(EndOfRunScreensTest, ExactlyOneScreenShowsForAFrameWithDeaths) {
    struct Case {
        bool canRevive, terminated, revive;
    };
    // Of the four combinations, only a death that can be revived and wasn't terminated gets the
    // offer; termination wins even when CanRevive is set.
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}, Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "CanRevive " << c.canRevive << " Terminated " << c.terminated);
        // The cases share one fixture, so both screens are hidden first; one left open by the case
        // before would otherwise spoil the check.
        revive->Screen()->SetActive(false);
        runOver->Screen()->SetActive(false);
        Die(c.canRevive, c.terminated);
        EXPECT_EQ(driver.is_shown("ScreenRevive"), c.revive);
        EXPECT_EQ(driver.is_shown("ScreenRunOver"), !c.revive);
    }
}

TEST_F(EndOfRunScreensTest, TheLastDeathOfAFrameDecides) {
    // This revivable death would bring up the offer by itself. Die then pushes a terminated one
    // into the same frame, and the run-over screen shows that the later one counted.
    shared.Events.Push(DeathEvent{true, false});
    Die(false, true);
    EXPECT_FALSE(driver.is_shown("ScreenRevive"));
    EXPECT_TRUE(driver.is_shown("ScreenRunOver"));
}

TEST_F(EndOfRunScreensTest, TheOfferKeepsTheUnfinishedRunAndShowsWhatThePlayerOwns) {
    shared.Profile->SetKeys(2);
    shared.Profile->SetCoins(40);
    shared.Run->Keys = 3;
    shared.Run->Coins = 17;
    shared.Run->Score = 900;
    Die();
    // No focus was lost and no button pressed, so the write comes from the offer alone.
    EXPECT_EQ(storage->Read().IncompleteRun.Score, 900) << "written when the revive is offered";
    // The labels add the stored balance and the run's takings: 40 + 17 = 57 coins and 2 + 3 = 5
    // keys.
    EXPECT_EQ(Text("Coins"), "57");
    EXPECT_EQ(Text("Keys"), "5");
    EXPECT_EQ(Text("Revive/Price"), "1");
}

// The run's keys count towards the price and pay first: the stored balance never goes below 0.
TEST(EndOfRunScreensRevive, IsPaidWhenTheKeysOwnedCoverThePrice) {
    struct Case {
        const char* name;
        std::int32_t price, banked, runKeys;
        State look;
        bool revived;
        std::int32_t bankedAfter;
    };
    // In the last case the price is 2: the run's key pays 1 and the banked key the other, leaving
    // 0. In the middle case one key is owned against a price of 2, so the press is refused and the
    // banked key stays.
    const Case cases[] = {
        {"the run's key pays", 1, 0, 1, State::Active, true, 0},
        {"one key short", 2, 1, 0, State::ActiveError, false, 1},
        {"banked and run keys together", 2, 1, 1, State::Active, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndOfRunScreens t(c.price);
        t.shared.Profile->SetKeys(c.banked);
        t.shared.Run->Keys = c.runKeys;
        t.Die();
        EXPECT_EQ(t.Look(), c.look);
        EXPECT_EQ(t.Text("Revive/Price"), std::to_string(c.price));
        t.Press("Revive");
        // Calls the handler directly, past the driver's check that the button can be pressed, so
        // the screen itself has to turn the repeat away.
        t.revive->Screen()->OnRevive();  // a second quick press
        EXPECT_EQ(t.shared.Profile->Keys(), c.bankedAfter);
        EXPECT_TRUE(t.driver.is_shown("ScreenRevive")) << "its timelines hide it";
        if (c.revived) {
            ASSERT_EQ(t.revives.size(), 1u) << "the second press finds the buttons locked";
            EXPECT_TRUE(t.revives[0].Revived);
            EXPECT_EQ(t.revives[0].Price, c.price);
            EXPECT_EQ(t.shared.Run->RevivedTimes, 1);
            EXPECT_EQ(t.Requested(), std::vector<common::DataTag>{DataTags::Timelines::ReviveToRun});
            EXPECT_EQ(t.Destroyed(), std::vector<common::DataTag>{DataTags::Timelines::RevivePrompt});
            EXPECT_FALSE(t.Pressable("Revive"));
            EXPECT_FALSE(t.Pressable("Quit"));
            // Banking adds the run's remaining keys to the profile. Had the price not been taken
            // from the run's keys as well, they would come back here: 1 banked + 1 in the run - 2
            // paid must leave 0.
            t.shared.Profile->UpdateFromRun(*t.shared.Run, true);
            EXPECT_EQ(t.shared.Profile->Keys(), c.banked + c.runKeys - c.price) << "after banking";
        } else {
            EXPECT_TRUE(t.revives.empty());
            // One trigger comes from the button press and one from the direct OnRevive call, since
            // a refusal leaves the buttons unlocked.
            EXPECT_EQ(t.NotEnoughKeysTriggers(), 2) << "each press";
            EXPECT_TRUE(t.Requested().empty());
            EXPECT_TRUE(t.Destroyed().empty());
            EXPECT_TRUE(t.Pressable("Revive"));
            EXPECT_TRUE(t.Pressable("Quit"));
        }
    }
}

// A kill after the focus loss that saved the run gives back no key of the price paid.
TEST(EndOfRunScreensRevive, ReviveKeysSurviveRestart) {
    for (const zarn::testing::RevivePriceCase& c : zarn::testing::kRevivePriceCases) {
        SCOPED_TRACE(c.Name);
        EndOfRunScreens t(c.Price);
        t.shared.Profile->SetKeys(c.Banked);
        t.shared.Run->Keys = c.RunKeys;
        t.shared.Run->Time = 5.0f;
        t.Die();
        t.Press("Revive");
        // Makes sure the price was really paid; after a refused revive the key count below would
        // say nothing about a refund.
        ASSERT_EQ(t.revives.size(), 1u);
        EXPECT_EQ(t.KeysAfterARestart(), c.KeysAfterRestart);
    }
}

// Balances at the int range's end pay and show as that end: the sums saturate.
TEST(EndOfRunScreensRevive, ReviveLargeBalances) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::int32_t banked, runKeys, coins, runCoins, bankedAfterPaying, keysAfterBanking;
    };
    // With the bank full and 5 keys in the run, the run pays 1 and keeps 4; the bank stays at the
    // maximum, and banking those 4 leaves it there. With only the run full, it pays down to kMax -
    // 1, which then becomes the banked balance.
    const Case cases[] = {
        {"banked at the end", kMax, 0, kMax, 0, kMax - 1, kMax - 1},
        {"banked at the end and more in the run", kMax, 5, kMax, 7, kMax, kMax},
        {"the run's at the end", 0, kMax, 0, kMax, 0, kMax - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndOfRunScreens t(1);
        t.shared.Profile->SetKeys(c.banked);
        t.shared.Profile->SetCoins(c.coins);
        t.shared.Run->Keys = c.runKeys;
        t.shared.Run->Coins = c.runCoins;
        t.shared.Run->Time = 5.0f;
        t.Die();
        EXPECT_EQ(t.Look(), State::Active);
        // In the second case the plain sum would pass the int range; a wrapped total would show as
        // a negative number and look too small for the price.
        EXPECT_EQ(t.Text("Keys"), std::to_string(kMax));
        EXPECT_EQ(t.Text("Coins"), std::to_string(kMax));
        t.Press("Revive");
        ASSERT_EQ(t.revives.size(), 1u) << "paid, not refused as if keys were short";
        EXPECT_EQ(t.shared.Profile->Keys(), c.bankedAfterPaying);
        t.shared.Profile->UpdateFromRun(*t.shared.Run, true);
        EXPECT_EQ(t.shared.Profile->Keys(), c.keysAfterBanking);
        EXPECT_EQ(t.shared.Profile->Coins(), kMax);
    }
}

TEST_F(EndOfRunScreensTest, GivingUpOpensTheRunOverScreenAndEndsTheRun) {
    Die();
    Press("Quit");
    // Goes straight to the handler; the single revive event expected below shows that the repeat
    // had no effect.
    revive->Screen()->OnQuit();  // a second quick press
    Frame();                     // the UI system applies the screen event
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_FALSE(revives[0].Revived);
    // The event carries the offered price even though the player declined and paid nothing.
    EXPECT_EQ(revives[0].Price, 1);
    EXPECT_EQ(Requested(), std::vector<common::DataTag>{DataTags::Timelines::ReviveToEndRun});
    EXPECT_EQ(Destroyed(), std::vector<common::DataTag>{DataTags::Timelines::RevivePrompt});
    EXPECT_TRUE(driver.is_shown("ScreenRunOver"));
    EXPECT_FALSE(Pressable("Revive"));
    // Giving up doesn't use up a revive, whereas a paid one raises this count to 1.
    EXPECT_EQ(shared.Run->RevivedTimes, 0);
}

}  // namespace
}  // namespace zarn::tubeway2::testing

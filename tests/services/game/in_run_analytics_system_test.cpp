// The run state's analytics, frame by frame in a small world.
#include "services/analytics/in_run_analytics_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "one_system_world.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "services/model/ftue_analytics_component_provider.hpp"
#include "services/model/register_types.hpp"
#include "support/recording_analytics_poster.hpp"

namespace zarn::tubeway2 {
namespace {

using zarn::testing::RecordingAnalyticsPoster;

// "type/sub_type/step_no/steps" of every "app_step" posted, in order.
std::vector<std::string> Steps(const RecordingAnalyticsPoster& poster) {
    std::vector<std::string> out;
    for (const RecordingAnalyticsPoster::Posted& e : poster.Named("app_step")) {
        const analytics::ParameterMap& p = e.Parameters;
        // All four keys must be present, as the result of each Find is dereferenced unchecked, and
        // std::get throws if a value has another type than the one named.
        out.push_back(std::get<std::string>(*p.Find("type")) + "/" + std::get<std::string>(*p.Find("sub_type")) + "/" +
                      std::to_string(std::get<std::int32_t>(*p.Find("step_no"))) + "/" +
                      std::to_string(std::get<std::int32_t>(*p.Find("steps"))));
    }
    return out;
}

// The system over a profile that has finished profileRuns games, its posts recorded.
struct InRun : testing::OneSystemWorld {
    // The price and the run count are set before Start, because Start initializes the system and
    // that is when the entering step is chosen from the run count. The recorder belongs to the
    // base and is bound by then, so this step is caught too.
    explicit InRun(std::int32_t profileRuns) {
        revive.Price = 2;
        shared.Profile->SetRuns(profileRuns);
        Start(std::make_shared<InRunAnalyticsSystem>(revive));
    }
    // Makes an entity carrying only the marker, untouched and not yet reported.
    plat::ecs::Entity Marker(FTUEAnalyticsComponent marker) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<FTUEAnalyticsComponent>().add(e) = std::move(marker);
        return e;
    }
    // Nothing in this world takes the component off again, so a touched marker stays touched in
    // every later frame.
    void Touch(plat::ecs::Entity e) { world.pool<TriggeredComponent>().add(e); }
    // The component is the system's note that a marker has been reported, and what keeps it from
    // being reported again.
    bool Processed(plat::ecs::Entity e) { return world.pool<ProcessedComponent>().has(e); }

    ReviveConfig revive;
};

TEST(InRunAnalyticsSystem, TheFirstTwoGamesOfAProfilePostTheirStepOnEntering) {
    // The first game posts step 1 of 10 of the tutorial. The second posts a bare type with an
    // empty sub_type and zeros, which gives "second_run_started//0/0". From two finished games on,
    // nothing is posted.
    const struct {
        std::int32_t runs;
        std::vector<std::string> steps;
    } cases[] = {
        {0, {"core_navigation_tutorial/first_run_started/1/10"}},
        {1, {"second_run_started//0/0"}},
        {2, {}},
        {7, {}},
    };
    for (const auto& c : cases) {
        InRun run(c.runs);
        // The step was posted during construction; running a frame shows that it is not repeated.
        run.Frame();
        EXPECT_EQ(Steps(*run.poster), c.steps) << "runs " << c.runs;
    }
}

TEST(InRunAnalyticsSystem, AMarkerIsReportedOnceWhenTouchedAndOneWithoutATypeIsPassedOver) {
    // With five finished games, entering posts nothing, so the list holds marker steps alone.
    InRun run(5);
    const plat::ecs::Entity gate = run.Marker({"tutorial_gate", "jump", 3, 10});
    const plat::ecs::Entity blank = run.Marker({"", "roll", 4, 10});
    const plat::ecs::Entity far = run.Marker({"tutorial_gate", "dive", 5, 10});
    run.Frame();
    EXPECT_TRUE(Steps(*run.poster).empty()) << "nothing touched yet";
    run.Touch(gate);
    run.Touch(blank);
    // Three frames with the same touch would give three posts if the first one did not mark the
    // entity as processed.
    for (int i = 0; i < 3; ++i) run.Frame();  // the player stays inside for several frames
    EXPECT_EQ(Steps(*run.poster), std::vector<std::string>{"tutorial_gate/jump/3/10"});
    EXPECT_TRUE(run.Processed(gate));
    EXPECT_FALSE(run.Processed(blank)) << "an empty type is not marked";
    EXPECT_FALSE(run.Processed(far));
    // The gate and the blank marker are still touched here, yet only the far one adds a step.
    run.Touch(far);
    run.Frame();
    EXPECT_EQ(Steps(*run.poster), (std::vector<std::string>{"tutorial_gate/jump/3/10", "tutorial_gate/dive/5/10"}));
}

TEST(InRunAnalyticsSystem, ANestedMarkerReportsTheOutermostMarkersStep) {
    // Three providers are nested as Section, Ramp and Coin, each with values of its own, so a
    // result taken from the wrong level is recognizable.
    auto root = plat::SceneObject::create_detached("Section");
    root->add_component<FTUEAnalyticsComponentProvider>().Value() = {"tutorial_gate", "section", 6, 10};
    plat::SceneObject& middle = root->create_child("Ramp");
    middle.add_component<FTUEAnalyticsComponentProvider>().Value() = {"ramp", "middle", 1, 1};
    plat::SceneObject& inner = middle.create_child("Coin");
    auto& innerProvider = inner.add_component<FTUEAnalyticsComponentProvider>();
    // These values must not reach the entity: the lookup goes past the middle marker as well, up
    // to the outermost one.
    innerProvider.Value() = {"coin", "inner", 2, 2};

    plat::ecs::World world;
    // The inner one converts first: the middle one has not taken the outer values yet.
    const plat::ecs::Entity innerEntity = world.new_entity();
    innerProvider.Convert(innerEntity, world, nullptr);
    const plat::ecs::Entity middleEntity = world.new_entity();
    middle.get_component<FTUEAnalyticsComponentProvider>()->Convert(middleEntity, world, nullptr);
    const FTUEAnalyticsComponent outer{"tutorial_gate", "section", 6, 10};
    EXPECT_EQ(world.pool<FTUEAnalyticsComponent>().get(innerEntity), outer);
    EXPECT_EQ(world.pool<FTUEAnalyticsComponent>().get(middleEntity), outer);

    // With no marker above it, a provider gives its own values, the empty sub_type included.
    auto single = plat::SceneObject::create_detached("Single");
    auto& own = single->add_component<FTUEAnalyticsComponentProvider>();
    own.Value() = {"own", "", 1, 2};
    const plat::ecs::Entity singleEntity = world.new_entity();
    own.Convert(singleEntity, world, nullptr);
    EXPECT_EQ(world.pool<FTUEAnalyticsComponent>().get(singleEntity), (FTUEAnalyticsComponent{"own", "", 1, 2}));
}

TEST(InRunAnalyticsSystem, LevelContentCarriesTheMarker) {
    // The same rule on loaded content: the component is named in a template, so its type has to be
    // registered before the harness can build it.
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& registry) {
        common::register_types(registry);
        level_model::register_types(registry);
        services_model::register_types(registry);
    };
    plat::testing::EngineHarness harness(options);
    plat::testing::ContentBuilder content(harness.catalog());
    plat::testing::ObjectNode coin("Coin");
    // Leaves out SubType and Steps, which then read as an empty string and 0.
    coin.component("FTUEAnalyticsComponentProvider", R"({"value": {"Type": "coin", "StepNo": 9}})");
    plat::testing::ObjectNode section("Section");
    section
        .component("FTUEAnalyticsComponentProvider",
                   R"({"value": {"Type": "tutorial_gate", "SubType": "section", "StepNo": 6, "Steps": 10}})")
        .child(coin);
    auto handle = harness.catalog().load<plat::Template>(content.template_asset(section));
    // Loading is asynchronous, so the handle has to be completed before its result is used.
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    plat::SceneObject& copy = harness.engine().instantiate(*handle.result()->root());
    auto* provider = copy.transform().find("Coin")->owner().get_component<FTUEAnalyticsComponentProvider>();
    ASSERT_NE(provider, nullptr);
    // Until it is converted, the provider holds just what its own node stored; the section's
    // values replace them only in Convert.
    EXPECT_EQ(provider->Value(), (FTUEAnalyticsComponent{"coin", "", 9, 0}));

    plat::ecs::World world;
    const plat::ecs::Entity e = world.new_entity();
    provider->Convert(e, world, nullptr);
    EXPECT_EQ(world.pool<FTUEAnalyticsComponent>().get(e), (FTUEAnalyticsComponent{"tutorial_gate", "section", 6, 10}));
}

TEST(InRunAnalyticsSystem, TheFirstBoardActivationIsReportedUntilAGameWithOneHasFinished) {
    const BoardStateChangeEvent activated{BoardState::Riding, BoardStateChangeReason::Activated};
    const BoardStateChangeEvent ended{BoardState::Charging, BoardStateChangeReason::Collision};
    // A post needs three things at once: an activation among the frame's events, a run count of
    // exactly 1, and no activation in the profile from finished games. Each row without a post
    // breaks one of them.
    const struct {
        const char* name;
        std::int32_t profileActivations;
        std::int32_t runActivations;
        std::vector<BoardStateChangeEvent> events;
        std::size_t posts;
    } cases[] = {
        {"the run's first activation", 0, 1, {activated}, 1},
        {"a deactivation in the same frame", 0, 1, {ended, activated}, 1},
        {"no change this frame", 0, 1, {}, 0},
        {"the run's second activation", 0, 2, {activated}, 0},
        {"an earlier finished game had one", 1, 1, {activated}, 0},
    };
    for (const auto& c : cases) {
        InRun run(5);
        run.shared.Profile->SetBoardActivatedTimes(c.profileActivations);
        run.shared.Run->BoardActivatedTimes = c.runActivations;
        // The events come from the table as a list, so they are pushed one by one here in place of
        // a call to Frame, which takes them as separate arguments. The reset comes first for the
        // same reason as there.
        run.shared.Events.ResetAll();
        for (const BoardStateChangeEvent& e : c.events) run.shared.Events.Push(e);
        run.group.run();
        // Repeats the text posts times, so a count of 0 gives the empty list.
        const std::vector<std::string> expected(c.posts, "hoverboard_onboarding/first_time_board_activated/2/2");
        EXPECT_EQ(Steps(*run.poster), expected) << c.name;
    }
}

TEST(InRunAnalyticsSystem, ARevivalIsOfferedOnlyForTheFramesLastDeathWhenItCanBeRevived) {
    // The first flag of a death says whether it can be revived, the second whether the run was
    // terminated; termination wins over a possible revive. With several deaths in a frame the last
    // one decides, whatever the earlier ones said.
    const struct {
        const char* name;
        std::vector<DeathEvent> deaths;
        bool offered;
    } cases[] = {
        {"revivable", {{true, false}}, true},
        {"no revive left", {{false, false}}, false},
        {"terminated", {{true, true}}, false},
        {"the last one is revivable", {{false, false}, {true, false}}, true},
        {"the last one is not", {{true, false}, {false, false}}, false},
        {"no death", {}, false},
    };
    for (const auto& c : cases) {
        InRun run(5);
        // One revive already taken makes the offer number 2, which tells the number apart from a
        // constant 1.
        run.shared.Run->RevivedTimes = 1;
        run.shared.Events.ResetAll();
        for (const DeathEvent& d : c.deaths) run.shared.Events.Push(d);
        run.group.run();
        const std::vector<RecordingAnalyticsPoster::Posted> offers = run.poster->Named("revive_req");
        // Has to stop the test on a mismatch, since the lines below read the first offer without
        // checking that there is one.
        ASSERT_EQ(offers.size(), c.offered ? 1u : 0u) << c.name;
        if (!c.offered) continue;
        EXPECT_EQ(std::get<std::int32_t>(*offers[0].Parameters.Find("run_no")), 2) << c.name;
        EXPECT_EQ(std::get<std::int32_t>(*offers[0].Parameters.Find("price")), 2) << c.name;
    }
}

}  // namespace
}  // namespace zarn::tubeway2

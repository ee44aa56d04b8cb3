// The shipped game with its main menu, from the start into the run: the wipe closes while None
// loads and opens in Home once the player and a chunk are there; a press on the home screen's
// touch area leads through HomeToRun into the run within the intro's length, and the intro has
// hidden the touch area, so that a tap in the run is not over the UI.
#include <gtest/gtest.h>

#include <vector>

#include "app/shipped_game.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/ui_driver.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "platform/ui/event_system.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "shipped_content_options.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(HomeToRun, TheWipeOpensInHomeAndThePlayTouchLeadsThroughTheIntroIntoTheRun) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    Services services;
    auto systems = StartShippedGame(harness, services);
    ASSERT_NE(systems, nullptr);
    auto references = harness.catalog().load<GameReferencesConfig>(plat::AssetKey("game_references"));
    ASSERT_NE(references.wait_for_completion(), nullptr);
    ASSERT_NE(references.result()->References.TimelineConfig, nullptr);
    const auto intro =
        references.result()->References.TimelineConfig->GetTimeline(common::DataTags::Timelines::StartRun);
    ASSERT_NE(intro, nullptr);

    // None: the display is covered while it loads.
    ASSERT_EQ(systems->States().Current(), GameState::None);
    const std::vector<UIScreen*> wipes = UIViews::Get(Views::Transition()).Screens();
    ASSERT_EQ(wipes.size(), 1u);
    plat::Transform* cover = wipes.front()->transform().find("Cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->owner().active_self());

    // Home: uncovered once the player exists and a chunk is spawned.
    plat::ecs::World& world = systems->World();
    auto ready = [&] {
        if (world.filter(plat::ecs::Mask().inc<PlayerReferencesComponent>()).empty()) return false;
        const plat::ecs::Filter& levels = world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>());
        return !levels.empty() && world.pool<LevelGenerationComponent>().get(levels.first()).ChunkSpawnCount > 0;
    };
    ASSERT_TRUE(harness.until(ready, 300));
    EXPECT_EQ(systems->States().Current(), GameState::Home);
    ASSERT_TRUE(harness.until([&] { return !cover->owner().active_self(); }, 60));

    plat::testing::UiDriver driver(harness.engine());
    ASSERT_TRUE(harness.until([&] { return driver.why_not_pressable("ScreenMain/TapToStart").empty(); }, 300))
        << driver.why_not_pressable("ScreenMain/TapToStart");
    const plat::Vec2 touchArea = driver.centre_of("ScreenMain/TapToStart");
    ASSERT_NE(plat::EventSystem::current(), nullptr);
    EXPECT_FALSE(plat::EventSystem::current()->raycast_all(touchArea).empty()) << "in Home the touch area is hit";
    driver.press("ScreenMain/TapToStart");

    std::vector<GameState> states;
    float introStarted = -1.0f, runStarted = -1.0f;
    ASSERT_TRUE(harness.until(
        [&] {
            const GameState now = systems->States().Current();
            const float at = harness.engine().time().unscaled_time;
            if (now != GameState::None && (states.empty() || states.back() != now)) {
                states.push_back(now);
                if (now == GameState::HomeToRun) introStarted = at;
                if (now == GameState::Run) runStarted = at;
            }
            return now == GameState::Run;
        },
        300));
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Home, GameState::HomeToRun, GameState::Run}));
    ASSERT_GE(introStarted, 0.0f);
    EXPECT_LE(runStarted - introStarted, intro->duration + 2 * plat::testing::EngineHarness::kFrame)
        << "within the intro";

    // The run: the intro hid the home screen, its touch area and buttons; nothing of the UI is
    // hit where the touch area was, so a tap there steers the runner.
    plat::SceneObject* tap = driver.find("ScreenMain/TapToStart");
    ASSERT_NE(tap, nullptr) << "the home screen stays loaded in the run";
    EXPECT_FALSE(driver.find("ScreenMain")->active_self()) << "the home screen is drawn over the run";
    EXPECT_FALSE(tap->active_in_hierarchy());
    EXPECT_FALSE(driver.find("ScreenMain/Buttons")->active_in_hierarchy());
    EXPECT_TRUE(plat::EventSystem::current()->raycast_all(touchArea).empty());
    references.release();
}

}  // namespace
}  // namespace zarn::tubeway2

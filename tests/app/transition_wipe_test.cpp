// The shipped game with its main menu: the state-change wipe closes while None loads and opens
// in Home once the player exists and the level generator has spawned a chunk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shipped_game.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "shipped_content_options.hpp"
#include "ui/framework/screen_transition.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {
namespace {

// The triggers set on the animator and the events its clips called, since the last look.
std::vector<std::string> Taken(plat::Animator& animator) {
    std::vector<std::string> out;
    for (const plat::AnimatorTraceEntry& e : animator.trace()) out.push_back(e.name);
    // Clearing after the copy lets each entry be seen once, so a check on Taken covers only what
    // happened since the call before it.
    animator.clear_trace();
    return out;
}

TEST(TransitionWipe, ClosesInNoneAndOpensInHomeOnceThePlayerAndAChunkAreThere) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    Services services;
    auto systems = StartShippedGame(harness, services);
    ASSERT_NE(systems, nullptr);

    // None has loaded behind the closed wipe.
    ASSERT_EQ(systems->States().Current(), GameState::None);
    // The start in None is complete here and the test has asked for no further frame, so the
    // checks below see the wipe before Home begins.
    const std::vector<UIScreen*> screens = UIViews::Get(Views::Transition()).Screens();
    ASSERT_EQ(screens.size(), 1u);
    auto* wipe = dynamic_cast<ScreenTransition*>(screens.front());
    ASSERT_NE(wipe, nullptr) << "the shipped transition screen";
    plat::Transform* cover = wipe->transform().find("Cover");
    ASSERT_NE(cover, nullptr);
    auto* animator = wipe->get_component<plat::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(wipe->Active());
    EXPECT_TRUE(cover->owner().active_self()) << "the display is covered";
    EXPECT_TRUE(animator->current_state(0).is_name("WipeIn"));
    // Switched on only after the wipe has closed, so the closing leaves no entry and the first
    // Taken can be expected empty.
    animator->set_trace_enabled(true);

    plat::ecs::World& world = systems->World();
    // A level whose spawn count is still 0 is not ready; the empty check has to come before
    // first().
    auto ready = [&] {
        if (world.filter(plat::ecs::Mask().inc<PlayerReferencesComponent>()).empty()) return false;
        const plat::ecs::Filter& levels = world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>());
        return !levels.empty() && world.pool<LevelGenerationComponent>().get(levels.first()).ChunkSpawnCount > 0;
    };
    // Stops at the first frame in which both conditions hold. Extra frames here would let the wipe
    // open before the checks that it is still closed.
    ASSERT_TRUE(harness.until(ready, 120));
    EXPECT_EQ(systems->States().Current(), GameState::Home);
    EXPECT_TRUE(Taken(*animator).empty()) << "still closed until both are there";
    EXPECT_TRUE(cover->owner().active_self());

    harness.frame();
    EXPECT_EQ(Taken(*animator), std::vector<std::string>{"WipeOut"}) << "the next frame's check opens it";
    // The trigger only starts the clip. The cover goes later, and the OnWipedOut event is then the
    // one new entry, since WipeOut was taken above.
    ASSERT_TRUE(harness.until([&] { return !cover->owner().active_self(); }, 30)) << "the display is uncovered";
    EXPECT_EQ(Taken(*animator), std::vector<std::string>{"OnWipedOut"});
    EXPECT_TRUE(wipe->Active()) << "the screen stays; its animation uncovered the display";
    // Player and chunk are still there during these frames, so an opening check that kept firing
    // would leave a second WipeOut in the trace.
    harness.frames(60);
    EXPECT_TRUE(Taken(*animator).empty()) << "opened once";
    EXPECT_EQ(systems->States().Current(), GameState::Home);
}

}  // namespace
}  // namespace zarn::tubeway2

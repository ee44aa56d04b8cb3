/*
 * Checks two systems that work a shared UITransition: one closes the wipe during its load step,
 * the other opens it from its run step once a player and a spawned chunk have been seen. Groups
 * sorts a system into init and run groups over the fixture's world, and the tests drive those
 * groups by hand. The second test plays scripted frames into the world and reads the outcome from
 * the transition's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ecs_systems_builder.hpp"
#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/log/log_channel_console.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "ui/framework/transition_in_system.hpp"
#include "ui/framework/transition_out_when_ready_for_play.hpp"
#include "ui/framework/ui_transition.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

class TransitionSystemsTest : public UITest {
protected:
    common::EcsSystemGroups Groups(std::shared_ptr<common::IEcsSystem> system) {
        common::EcsSystemsBuilder builder(common::Log::Null(), world);
        builder.Add({std::move(system)});
        return builder.Build();
    }

    // A wipe that ends within the call, so its state shows at once what was asked of it.
    std::shared_ptr<UITransition> InstantTransition() {
        return std::make_shared<UITransition>(common::Log::Null(), Views::Transition(),
                                              UIScreenReference<>(ScreenAsset("Waiting", "ScreenWaiting")));
    }

    // The systems and the entities a test creates share this world, so entities left behind by one
    // case would be seen by the next.
    plat::ecs::World world;
};

TEST_F(TransitionSystemsTest, TransitionInClosesTheWipeWhileItsStateLoadsAndAFailureDoesNotFailTheLoad) {
    plat::testing::LogCapture capture;
    const common::Log log{std::make_shared<common::LogChannelConsole>("transition", common::LogLevel::All)};

    const auto transition = InstantTransition();
    auto groups = Groups(std::make_shared<TransitionInSystem>(log, transition));
    plat::async::Task<> load = common::EcsSystemsExtensions::Load(*groups.Init);
    ASSERT_TRUE(harness.complete(load));
    EXPECT_TRUE(load.is_succeeded());
    EXPECT_EQ(transition->State(), TransitionState::Shown);
    // The capture runs through both halves of the test, so this count has to be taken before the
    // broken transition logs its warning.
    EXPECT_EQ(capture.count(plat::LogSeverity::Warning), 0u);

    // With neither a reference nor a template screen the wipe request itself fails. The system has
    // to turn that into a warning, since a fault passed on would fail the whole load step.
    const auto broken = std::make_shared<UITransition>(log, Views::Transition(), UIScreenReference<>());
    auto failing = Groups(std::make_shared<TransitionInSystem>(log, broken));
    plat::async::Task<> failed = common::EcsSystemsExtensions::Load(*failing.Init);
    ASSERT_TRUE(harness.complete(failed));
    EXPECT_TRUE(failed.is_succeeded()) << "the state still loads";
    EXPECT_TRUE(capture.contains("Failed to trigger wipe in transition: Expected either reference or prefab"));
}

TEST_F(TransitionSystemsTest, TransitionOutOpensTheWipeOnceAPlayerAndASpawnedChunkHaveBeenSeen) {
    // What each frame's world holds before the system runs; the wipe opens on firesOnFrame.
    struct Frame {
        bool player;
        std::vector<int> chunkCounts;  // per generation entity, in creation order
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        // Counted from 1, so 3 means the third call of run().
        int firesOnFrame;  // -1: never
    };
    // In the third case the player is there from frame 1, but the generator is missing on frame 1
    // and has spawned 0 chunks on frame 2, so the wipe opens on frame 3. In the fourth the player
    // is seen on frame 1 and gone by frame 2, and the first chunk on frame 3 is still enough. In
    // the last the second generator reaches 3 chunks, but the first stays at 0 and nothing opens.
    const Case cases[] = {
        {"a player but no chunk yet", {{true, {0}}, {true, {0}}, {true, {0}}}, -1},
        {"chunks but no player", {{false, {1}}, {false, {2}}}, -1},
        {"the frame both first hold", {{true, {}}, {true, {0}}, {true, {1}}, {true, {2}}}, 3},
        {"a player that went again still counts", {{true, {0}}, {false, {0}}, {false, {1}}}, 3},
        {"only the first generator is asked", {{true, {0, 1}}, {true, {0, 3}}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto transition = InstantTransition();
        auto groups = Groups(std::make_shared<TransitionOutWhenReadyForPlay>(transition));
        // The same groups are entered twice, so init() has to forget the earlier entry. A system
        // that still remembered having opened would leave fired at -1 the second time, where the
        // table expects 3.
        for (int entry = 0; entry < 2; ++entry) {
            SCOPED_TRACE(entry == 0 ? "first entry" : "second entry");
            // The wipe is closed before the frames start, so a Hidden state seen later can only
            // come from the system. On the first entry this request also loads the screen, which
            // is why the harness has to complete it.
            plat::async::Task<> covered = transition->WipeInAsync();
            ASSERT_TRUE(harness.complete(covered));
            groups.Init->init();
            std::vector<plat::ecs::Entity> players, levels;
            int fired = -1;
            for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
                const Frame& f = c.frames[frame];
                // One player entity is kept for as long as consecutive frames ask for one, and it
                // is deleted on the first frame that does not.
                if (f.player && players.empty()) {
                    players.push_back(world.new_entity());
                    world.pool<PlayerReferencesComponent>().add(players.back());
                } else if (!f.player) {
                    for (plat::ecs::Entity p : players) world.del_entity(p);
                    players.clear();
                }
                for (std::size_t i = 0; i < f.chunkCounts.size(); ++i) {
                    // Generators are created when a frame first needs them and then kept, so their
                    // order stays the same. An empty list on the first frame leaves the world
                    // without any generator.
                    if (levels.size() <= i) {
                        levels.push_back(world.new_entity());
                        world.pool<LevelGenerationComponent>().add(levels.back());
                    }
                    world.pool<LevelGenerationComponent>().get(levels[i]).ChunkSpawnCount = f.chunkCounts[i];
                }
                groups.Run->run();
                // Read directly after run(), with no frame in between, because the waiting screen
                // finishes its wipe within the call.
                if (fired < 0 && transition->State() == TransitionState::Hidden) fired = static_cast<int>(frame) + 1;
                // Covered again: a second opening within the entry would show.
                if (fired > 0) {
                    plat::async::Task<> recovered = transition->WipeInAsync();
                    ASSERT_TRUE(recovered.is_succeeded());
                }
            }
            // Both lists start empty on the next entry, so their entities must go now. An old
            // generator would otherwise remain the first one found and its old count would be
            // used.
            for (plat::ecs::Entity e : players) world.del_entity(e);
            for (plat::ecs::Entity e : levels) world.del_entity(e);
            EXPECT_EQ(fired, c.firesOnFrame);
            if (fired > 0) {
                EXPECT_EQ(transition->State(), TransitionState::Shown) << "it opened once per entry";
            }
        }
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing

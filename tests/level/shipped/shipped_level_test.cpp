/*
 * Loads the shipped level design through the real content catalog and checks it in two ways. One
 * test inspects the scheduler's templates without running anything: section variety, chunk
 * lengths, floors, lanes and theme prefabs. The other runs the generation systems for two
 * simulated minutes behind a moving player and measures how many colliders the physics queries
 * meet along the track. Both rely on the assets the fixture loads in its constructor.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/content/themed_spawn.hpp"
#include "level/generation/level_generation_system.hpp"
#include "level/generation/set_level_generator_variables_system.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/configs/level_scheduler_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/events/level_chunk_event.hpp"
#include "level/model/level_scheduler_component.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement_utils.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"
#include "register_all_types.hpp"

namespace zarn::tubeway2::testing {
namespace {

template <class T>
T* Load(plat::testing::EngineHarness& harness, const std::string& key, std::vector<plat::LoadHandleBase>& keep) {
    plat::LoadHandle<T> handle = harness.catalog().load<T>(plat::AssetKey(key));
    T* loaded = handle.wait_for_completion();
    // A failed load is reported here but does not stop the fixture, and null is returned, so a
    // test has to assert on the pointers it depends on.
    EXPECT_NE(loaded, nullptr) << key << ": " << handle.error();
    // The handle is kept along with the returned pointer, so the load is still held after this
    // function ends.
    keep.push_back(handle);
    return loaded;
}

// The shipped level design, loaded as the game loads it, generated for a running player.
class ShippedLevelTest : public ::testing::Test {
protected:
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.content_root = ZARN_SOURCE_DIR "/content";
        options.register_types = zarn::register_all_types;
        // Loads run without simulated delay, so the fixture can wait for each of them in turn.
        options.latency = plat::LoadLatency::immediate();
        return options;
    }

    ShippedLevelTest() {
        config = Load<LevelSchedulerConfig>(harness, "level_scheduler_harbour", loads);
        movement = Load<PlayerMovementConfig>(harness, "468b3e57f9024afba87b2cd157a5a5da", loads);
        pickups = Load<PickupSpawnConfig>(harness, "0fd649a0daaf4662b3d6a4ab893d1ef2", loads);
        themeHandle = harness.catalog().load<ThemeConfig>(plat::AssetKey("theme_harbour"));
        theme = themeHandle.wait_for_completion();
    }

    std::vector<LevelChunkData*> Chunks() const {
        std::vector<plat::Handle<LevelChunkData>> all;
        config->LevelScheduler()->GetAllChunks(all);
        std::vector<LevelChunkData*> distinct;
        // The same chunk may be offered by several sections. The linear search keeps the order of
        // first appearance, and a null entry is passed on for the test to catch.
        for (const auto& chunk : all)
            if (std::find(distinct.begin(), distinct.end(), chunk.try_get()) == distinct.end())
                distinct.push_back(chunk.try_get());
        return distinct;
    }

    // Declared first and therefore destroyed last, after the load handles that came from its
    // catalog.
    plat::testing::EngineHarness harness{Options()};
    std::vector<plat::LoadHandleBase> loads;
    LevelSchedulerConfig* config = nullptr;
    PlayerMovementConfig* movement = nullptr;
    PickupSpawnConfig* pickups = nullptr;
    plat::LoadHandle<ThemeConfig> themeHandle;
    ThemeConfig* theme = nullptr;
};

TEST_F(ShippedLevelTest, TheSchedulerOffersVariedSectionsOverAtLeastTwelveWholeUnitChunks) {
    ASSERT_NE(config, nullptr);
    LevelScheduler* scheduler = config->LevelScheduler();
    ASSERT_NE(scheduler, nullptr);
    std::set<std::string> kinds;
    for (const auto& section : scheduler->_sections) {
        // The dynamic class is what gets recorded, so ten sections of one class count as a single
        // kind.
        kinds.insert(typeid(section.get()).name());
        EXPECT_FALSE(section->_conditions.empty()) << section->owner().name() << " should be guarded";
    }
    EXPECT_GE(kinds.size(), 3u);

    const std::vector<LevelChunkData*> chunks = Chunks();
    EXPECT_GE(chunks.size(), 12u);
    std::set<int> lengths;
    for (const LevelChunkData* chunk : chunks) {
        ASSERT_NE(chunk, nullptr);
        const float z = chunk->EndAnchorPosition().z;
        EXPECT_GT(z, 0.0f) << chunk->owner().name();
        // The end anchor marks where the chunk ends, so its z is the length. With a unit of 30, a
        // length of 90 leaves remainder 0 and passes, while 100 leaves 10 and fails.
        EXPECT_FLOAT_EQ(std::fmod(z, Levels::ChunkUnitLength), 0.0f) << chunk->owner().name() << " is whole units";
        lengths.insert(static_cast<int>(z));
        // One collider on the layer anywhere in the chunk's subtree is enough.
        bool floor = false;
        for (const plat::Collider* collider : chunk->owner().get_components_in_children<plat::Collider>(true))
            floor |= collider->scene_object().layer() == harness.engine().layers().name_to_layer("Ground");
        EXPECT_TRUE(floor) << chunk->owner().name() << " needs a floor on layer Ground";
        for (const ThemedSpawn* node : chunk->owner().get_components_in_children<ThemedSpawn>(true)) {
            // The lane positions are exactly representable as floats, so plain equality works, but
            // a node moved by even a tiny offset fails.
            const float x = node->transform().position().x;
            EXPECT_TRUE(x == -3.0f || x == 0.0f || x == 3.0f)
                << node->owner().name() << " stands off the lanes at " << x;
            EXPECT_NE(theme->GetReferencedPrefab(node->DataTag()), nullptr) << node->owner().name();
            // Gives back the reference taken by the lookup in the line above, so the two calls
            // must stay paired for each node.
            theme->DespawnReferencedPrefab(node->DataTag());
        }
    }
    EXPECT_GE(lengths.size(), 4u) << "chunks of varied lengths";
}

TEST_F(ShippedLevelTest, TwoMinutesOfRunningGenerateCleanlyWithinTheQueryBudgets) {
    ASSERT_NE(theme, nullptr) << themeHandle.error();
    // Capture starts here, so messages logged while the fixture was loading are not part of the
    // counts below.
    plat::testing::LogCapture console;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems(world, &shared);
    const plat::ecs::Entity themeEntity = world.new_entity();
    world.pool<ThemeConfigComponent>().add(themeEntity).ThemeConfigHandle = themeHandle;
    world.pool<ActiveThemeConfigComponent>().add(themeEntity);
    world.pool<LevelSchedulerComponent>().add(world.new_entity()).Config = config;
    plat::SceneObject& player = harness.engine().create_object("Player");
    world.pool<PlayerReferencesComponent>().add(world.new_entity()).Transform = &player.transform();
    systems.add(std::make_shared<LevelGenerationSystem>(common::Log::Null(), movement, pickups, 11));
    systems.add(std::make_shared<SetLevelGeneratorVariablesSystem>());
    systems.inject();
    // The theme, scheduler and player entities are all in place before this point, because the
    // systems start working from them here.
    systems.init();

    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(harness.engine());
    const int ground = harness.engine().layers().name_to_layer("Ground");
    std::array<plat::Collider*, 64> found{};
    std::set<std::string> placed;
    int worstCapsule = 0, worstDespawnBox = 0;
    // 7200 frames at 60 per second make 120 seconds.
    for (int frame = 0; frame < 2 * 60 * 60; ++frame) {
        const float z = player.transform().local_position().z;
        // The speed is looked up at the old position and applied for one sixtieth of a second, so
        // a speed of 12 moves the player 0.2. Moving before the systems run lets them see this
        // frame's position.
        player.transform().set_local_position({0.0f, 0.0f, z + MovementUtils::GetVelocityAt(z, *movement) / 60.0f});
        systems.run();
        for (const LevelChunkEvent& e : shared.Events.All<LevelChunkEvent>())
            if (e.IsSpawn) placed.insert(e.Chunk->name());
        // Without this, events of earlier frames would be read again in the loop above.
        shared.Events.ResetAll();
        harness.frame();
        // The scan below is costly, so it runs once in 240 frames, which gives 30 samples
        // including frame 0.
        if (frame % 240 != 0) continue;
        // The player's trigger capsule along every lane, on the road and on the containers.
        const LevelGenerationComponent& level = world.pool<LevelGenerationComponent>().get(
            world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>()).first());
        // Walks the generated stretch from the current position to its end in half-unit steps.
        for (float at = level.CurrentZ; at < level.LastSpawnedZ; at += 0.5f) {
            for (float x : {-3.0f, 0.0f, 3.0f}) {
                for (float y : {0.0f, 3.6f}) {
                    // The capsule's axis is 2.7 long: from -0.675 to 2.025 at road height, and
                    // from 2.925 to 5.625 on the containers.
                    const plat::Vec3 centre(x, y + 0.675f, at);
                    const int n = physics.overlap_capsule(centre - plat::Vec3(0, 1.35f, 0),
                                                          centre + plat::Vec3(0, 1.35f, 0), 0.3f, found);
                    worstCapsule = std::max(worstCapsule, n);
                }
            }
            // The clearing box after a hit: all lanes, 10 high, 40 long, without the floor.
            int solid = 0;
            // The size is given as half extents, so the box spans x from -10 to 10, y from 0 to 10
            // and z from at to at + 40. The inverted mask keeps all layers but the ground.
            const int n = physics.overlap_box({0.0f, 5.0f, at + 20.0f}, {10.0f, 5.0f, 20.0f}, found,
                                              plat::quat_identity(), ~(1 << ground), plat::QueryTriggers::Ignore);
            for (int i = 0; i < n; ++i) solid += found[static_cast<std::size_t>(i)]->is_trigger() ? 0 : 1;
            worstDespawnBox = std::max(worstDespawnBox, solid);
        }
    }
    EXPECT_EQ(console.count(plat::LogSeverity::Error), 0u);
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 0u);
    EXPECT_GE(placed.size(), 10u) << "two minutes show most of the chunks";
    // Seven besides the player's own controller: the 8-slot trigger query never drops a trigger.
    EXPECT_LE(worstCapsule, 7);
    // The result buffer has 64 slots, more than either budget, so a count above 7 or 50 can still
    // show up.
    EXPECT_LE(worstDespawnBox, 50);
    // The checks since setup are non-fatal, so this is reached even when a budget is exceeded.
    systems.destroy();
}

}  // namespace
}  // namespace zarn::tubeway2::testing

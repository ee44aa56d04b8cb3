/*
 * Looks up the chunk under the current z among the placed objects of a level generation entity.
 * The fixture lays out two chunks and a scenery object, and each question first writes CurrentZ
 * into the component and then calls the helper with the world.
 */
#include "level/model/chunks/level_chunk_helper.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "level/model/level_generation_component.hpp"
#include "level/model/support/chunk_template.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Placed track: a 90-unit chunk at 0 and a 60-unit chunk at 90, with a scenery chunk between
// them in placement order.
class CurrentChunk : public ::testing::Test {
protected:
    CurrentChunk() {
        first.root->transform().set_position({0.0f, 0.0f, 0.0f});
        second.root->transform().set_position({0.0f, 0.0f, 90.0f});
        scenery->transform().set_position({0.0f, 0.0f, 0.0f});
        level().ActiveObjects = {first.root.get(), scenery.get(), second.root.get()};
    }

    LevelGenerationComponent& level() { return world.pool<LevelGenerationComponent>().get(generation); }
    LevelChunkData* At(float z) {
        level().CurrentZ = z;
        return LevelChunkHelper::GetCurrentChunkData(world, 0);
    }

    // The world must be declared before the entity, whose initializer creates it there and adds
    // the component that level() reads in the constructor body.
    plat::ecs::World world;
    plat::ecs::Entity generation = [this] {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<LevelGenerationComponent>().add(e);
        return e;
    }();
    ChunkTemplate first{"First", 90.0f};
    ChunkTemplate second{"Second", 60.0f};
    std::unique_ptr<plat::SceneObject> scenery = plat::SceneObject::create_detached("Scenery");
};

// Ranges are half-open: First covers 0 up to but not including 90, Second 90 up to but not
// including 150. At the shared border exactly one chunk matches.
TEST_F(CurrentChunk, AChunkHoldsItsStartButNotItsEnd) {
    EXPECT_EQ(At(0.0f), &first.data) << "exactly at the start";
    EXPECT_EQ(At(45.0f), &first.data) << "environment chunks are passed over";
    EXPECT_EQ(At(90.0f), &second.data) << "exactly at the end: the next chunk";
    EXPECT_EQ(At(149.9f), &second.data);
    EXPECT_EQ(At(150.0f), nullptr) << "past the last chunk";
    EXPECT_EQ(At(-0.1f), nullptr);
}

TEST_F(CurrentChunk, DestroyedOrAbsentTrackGivesNone) {
    // The empty handle stands first, so the search must go on past it to reach First.
    level().ActiveObjects = {plat::Handle<plat::SceneObject>(), first.root.get()};
    EXPECT_EQ(At(10.0f), &first.data) << "a gone object is skipped";

    plat::ecs::World empty;
    // A world without the component must give null rather than fail.
    EXPECT_EQ(LevelChunkHelper::GetCurrentChunkData(empty, 0), nullptr) << "no generation entity yet";
}

}  // namespace
}  // namespace zarn::tubeway2::testing

/*
 * Checks how a chunk's length and its end in the world come from its end anchor. The local anchor
 * position gives the length, which the unit conversions turn into whole or partial units, while
 * the world position tells where the next chunk begins. Other tests cover spawning, a missing or
 * destroyed anchor, and a world end that must stay current although it is kept between calls.
 */
#include "level/model/chunks/level_chunk_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/levels.hpp"
#include "level/model/support/chunk_template.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST(Levels, UnitConversionsMultiplyByTheInverseAndFloorPartialUnits) {
    EXPECT_EQ(Levels::ChunkUnitLength, 30.0f);
    EXPECT_EQ(Levels::ChunkUnitLengthInverse, 0.033333335f);
    // Exact equality holds the conversion to a multiplication by the stored inverse; a division by
    // 30 may differ in the last bit.
    EXPECT_EQ(Levels::UnitLengthOf(90.0f), 90.0f * 0.033333335f);
    struct Case {
        float distance;
        int units;
    };
    // The stored inverse lies slightly above one thirtieth, so 90 does not fall below 3 before
    // flooring. 89.9 gives about 2.997 and floors to 2, and -1 floors to -1 where a plain cast
    // would give 0. Casting NaN or infinity to int is undefined in C++, so both need a fixed
    // result.
    const Case cases[] = {{90.0f, 3},
                          {89.9f, 2},
                          {30.0f, 1},
                          {0.0f, 0},
                          {-1.0f, -1},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()}};
    for (const Case& c : cases) EXPECT_EQ(Levels::FlooredUnitLengthOf(c.distance), c.units) << c.distance;
}

TEST(LevelChunkData, AnEndAnchorAtZ90MeasuresThreeUnitsAndTheNextChunkStartsAtPlus90) {
    ChunkTemplate chunk("Chunk", 90.0f);
    EXPECT_EQ(chunk.data.EndAnchorPosition().z, 90.0f);
    EXPECT_EQ(Levels::FlooredUnitLengthOf(chunk.data), 3);
    // The product can land a bit beyond 3, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(Levels::UnitLengthOf(chunk.data), 3.0f);

    LevelGenerationData data;
    LevelGenerationComponent level;
    // Spawned at 300 with the anchor 90 further on, the chunk must end at 390, while the anchor
    // position used for its length stays 90.
    chunk.data.Spawn({0.0f, 0.0f, 300.0f}, data, level);
    EXPECT_EQ(chunk.root->transform().position().z, 300.0f);
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition().z, 390.0f) << "the neighbour begins where this chunk ends";
    EXPECT_EQ(chunk.data.EndAnchorPosition().z, 90.0f) << "the length does not depend on where the chunk stands";
}

TEST(LevelChunkData, SpawnShowsTheChunkAndPlacesItsContentRelativeToIt) {
    ChunkTemplate chunk("Chunk", 60.0f);
    plat::SceneObject& coin = chunk.root->create_child("Coin");
    coin.transform().set_local_position({3.0f, 0.0f, 10.0f});
    BaseLevelData& content = coin.add_component<BaseLevelData>();
    // The coin is a scene child and is also listed in _children, the list that links the content
    // tree below the chunk.
    chunk.data._children = {&content};
    // Both objects start inactive, so the active flags checked below can only come from Spawn.
    chunk.root->set_active(false);
    coin.set_active(false);

    LevelGenerationData data;
    LevelGenerationComponent level;
    chunk.data.Spawn({0.0f, 0.0f, 120.0f}, data, level);

    EXPECT_TRUE(chunk.root->active_self());
    EXPECT_TRUE(coin.active_self()) << "the content tree spawns below the chunk";
    // The coin keeps its local offset: chunk at 120 plus 10 gives z 130, and x stays 3.
    EXPECT_EQ(coin.transform().position(), plat::Vec3(3.0f, 0.0f, 130.0f));
}

TEST(LevelChunkData, AChunkWithoutEndAnchorIsReportedEachTimeAndMeasuresZero) {
    plat::testing::LogCapture log;
    ChunkTemplate chunk("Broken", 0.0f, /*withAnchor=*/false);
    // Away from the origin the two results can be told apart: the local anchor position falls back
    // to zero, the world end to the chunk's own position.
    chunk.root->transform().set_position({0.0f, 0.0f, 60.0f});

    EXPECT_EQ(chunk.data.EndAnchorPosition(), plat::Vec3(0.0f));
    EXPECT_EQ(Levels::FlooredUnitLengthOf(chunk.data), 0);
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(0.0f, 0.0f, 60.0f))
        << "a chunk without length ends where it starts";
    // One error for each of the three questions asked above; the report is not held back after the
    // first.
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 3u);
    EXPECT_TRUE(log.contains("Missing end anchor for Broken!"));
}

// The world end is kept between frames; each change on the anchor's chain or a new anchor
// reaches it.
TEST(LevelChunkData, TheWorldEndFollowsTheChunkItsParentAndItsAnchor) {
    ChunkTemplate chunk("Chunk", 0.0f, /*withAnchor=*/false);
    plat::SceneObject& track = chunk.root->create_child("Track");  // the anchor at the end
    track.transform().set_local_position(plat::Vec3(0, 0, 10));
    plat::SceneObject& segment = chunk.root->create_child("Segment");
    plat::SceneObject& end = segment.create_child("End");
    end.transform().set_local_position(plat::Vec3(0, 0, 90));
    // The anchor hangs two levels below the chunk, so its world position also depends on Segment
    // in between.
    chunk.data._endAnchor = &end.transform();

    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 90));
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 90)) << "asked again";
    chunk.root->transform().set_position(plat::Vec3(0, 0, 300));
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 390)) << "the chunk moved";
    end.transform().set_local_position(plat::Vec3(0, 0, 60));
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 360)) << "the anchor moved";
    // Segment adds only x 5; z remains 300 from the chunk plus 60 from the anchor.
    segment.transform().set_local_position(plat::Vec3(5, 0, 0));
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(5, 0, 360)) << "its parent moved";
    // Track has not moved since it was placed at 10, so no transform change announces the switch.
    // The kept end must notice that the anchor itself is another one: 300 + 10 gives 310.
    chunk.data._endAnchor = &track.transform();
    EXPECT_EQ(chunk.data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 310)) << "another anchor, placed before";
}

TEST(LevelChunkData, AnEndAnchorDestroyedLaterCountsAsMissing) {
    plat::testing::LogCapture log;
    ChunkTemplate chunk("Chunk", 90.0f);
    // The first child is the end anchor made by the template. The test leaves _endAnchor as it is,
    // so the lookup has to notice that its target is gone.
    chunk.root->transform().child(0).scene_object().destroy();
    EXPECT_EQ(chunk.data.EndAnchorPosition(), plat::Vec3(0.0f));
    EXPECT_TRUE(log.contains("Missing end anchor for Chunk!"));
}

}  // namespace
}  // namespace zarn::tubeway2::testing

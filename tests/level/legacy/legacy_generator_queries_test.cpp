/*
 * Checks the generator's lookups by z and by instance id, and its removal of themed content from a
 * stretch of track. The first fixture runs passes until three chunks are spawned and two are still
 * queued, so that each lookup can be tried on both sides of that border. The second builds two
 * chunks with themed spawns at known places and reads their instance counts to see what a removal
 * left. Removal shares the Working flag with the passes and waits for as long as it is set.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/themes/despawn_themed_spawn_config.hpp"
#include "level/legacy/themes/themed_spawn_old.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

// Spawned A [0, 10), B [10, 30), C [30, 35); queued D (5 long) and E (10 long).
class LegacyGeneratorQueries : public GeneratorTest {
public:
    LegacyGeneratorQueries() {
        // With the front at 0, building stops once the track reaches 35, which is where C ends (10
        // + 20 + 5). The first three passes spawn A, B and C, and the fourth finds nothing more to
        // build.
        settings._buildDistance = 35.0f;
        a = &Chunk("A", Vec3(0, 0, 10));
        b = &Chunk("B", Vec3(0, 0, 20));
        c = &Chunk("C", Vec3(0, 0, 5));
        d = &Chunk("D", Vec3(0, 0, 5));
        e = &Chunk("E", Vec3(0, 0, 10));
        // The section gives its list once, so nothing follows E in the queue; the expected lists
        // below rely on that.
        Section("S", {{a, b, c, d, e}}).repeat = false;
        Init();
        for (int i = 0; i < 4; ++i) Pass(0.0f);
    }
    std::vector<std::pair<std::string, float>> Named(const std::vector<std::pair<LevelChunk_Old*, float>>& chunks) {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& [chunk, start] : chunks) {
            // A spawned chunk is a pooled copy, so it goes by the name of its template; where no
            // template is found, the object's own name is used.
            const plat::SceneObject* prefab = gamecore::PoolManager::GetPrefab(chunk->owner());
            out.emplace_back(prefab ? prefab->name() : chunk->owner().name(), start);
        }
        return out;
    }
    // An index past the spawned chunks throws from at() instead of reading out of bounds.
    LevelChunk_Old* Spawned(std::size_t i) { return generator->SpawnedChunks().at(i); }

    LevelChunk_Old *a, *b, *c, *d, *e;
};

TEST_F(LegacyGeneratorQueries, GetChunkAndTheOffsetInItFindTheSpawnedChunkHoldingZ) {
    ASSERT_EQ(SpawnedStarts(), (std::vector<float>{0, 10, 30}));
    struct Case {
        float z;
        int chunk;  // index into the spawned chunks; -1: none
        float offset;
    };
    // Ranges include their start and exclude their end, so z 10 is already B at offset 0, and 34.5
    // is C at 34.5 - 30 = 4.5. At 35 only the queued D would follow, and queued chunks do not
    // count here. Where there is no chunk the offset is 0.
    const Case cases[] = {{0, 0, 0}, {5, 0, 5}, {10, 1, 0}, {12, 1, 2}, {34.5f, 2, 4.5f}, {35, -1, 0}, {-1, -1, 0}};
    for (const Case& q : cases) {
        SCOPED_TRACE(q.z);
        EXPECT_EQ(generator->GetChunk(q.z), q.chunk < 0 ? nullptr : Spawned(static_cast<std::size_t>(q.chunk)));
        EXPECT_EQ(generator->GetOffsetInCurrentChunk(q.z), q.offset);
    }
}

TEST_F(LegacyGeneratorQueries, GetChunksListsLaterSpawnedChunksThenTheQueueWithConsecutiveStarts) {
    using Named_ = std::vector<std::pair<std::string, float>>;
    struct Case {
        float z;
        bool includeCurrent;
        Named_ expected;
    };
    // Queued chunks get the starts they would have if built next: D at 35, where C ends, and E at
    // 35 + 5 = 40. The current chunk may itself be a queued one, as D is for z 37. At -5 there is
    // no current chunk, so the flag has nothing to leave out, and 60 lies past E's end at 50.
    const Case cases[] = {
        {12, false, {{"C", 30}, {"D", 35}, {"E", 40}}},
        {12, true, {{"B", 10}, {"C", 30}, {"D", 35}, {"E", 40}}},
        {37, true, {{"D", 35}, {"E", 40}}},
        {37, false, {{"E", 40}}},
        {-5, false, {{"A", 0}, {"B", 10}, {"C", 30}, {"D", 35}, {"E", 40}}},
        {60, true, {}},
    };
    for (const Case& q : cases) {
        SCOPED_TRACE(std::to_string(q.z) + (q.includeCurrent ? " with the current" : ""));
        EXPECT_EQ(Named(generator->GetChunks(q.z, q.includeCurrent)), q.expected);
    }
}

TEST_F(LegacyGeneratorQueries, GetChunkPositionFallsBackToTheQueueAndThenToTheOrigin) {
    struct Case {
        float z;
        bool includeCurrent;
        Vec3 position;
        bool warned;
    };
    // Here z 36 falls in the queued D, which gives 35 with the current chunk included and E's 40
    // without it. Past the end of the queue the answer is the origin together with a warning.
    const Case cases[] = {
        {12, false, Vec3(0, 0, 30), false}, {12, true, Vec3(0, 0, 10), false}, {36, false, Vec3(0, 0, 40), false},
        {36, true, Vec3(0, 0, 35), false},  {100, false, Vec3(0), true},
    };
    for (const Case& q : cases) {
        SCOPED_TRACE(q.z);
        plat::testing::LogCapture log;
        EXPECT_EQ(generator->GetChunkPosition(q.z, q.includeCurrent), q.position);
        EXPECT_EQ(log.contains("No chunk found at 100"), q.warned);
    }
}

TEST_F(LegacyGeneratorQueries, GetChunkByInstanceIdFindsAChunkByItsCopyOrItsTemplate) {
    // The origin is also the answer for an id that is not found, so the hits are tried on B and C;
    // A really starts at 0 and could not tell a hit from a miss.
    EXPECT_EQ(generator->GetChunkByInstanceId(Spawned(1)->owner().instance_id(), false), Vec3(0, 0, 10));
    EXPECT_EQ(generator->GetChunkByInstanceId(c->owner().instance_id(), true), Vec3(0, 0, 30));
    EXPECT_EQ(generator->GetChunkByInstanceId(c->owner().instance_id(), false), Vec3(0)) << "not a copy's id";
    EXPECT_EQ(generator->GetChunkByInstanceId(d->owner().instance_id(), true), Vec3(0)) << "only queued";
}

TEST_F(LegacyGeneratorQueries, AChunkDestroyedFromOutsideIsDroppedNotDespawned) {
    Spawned(0)->owner().destroy();
    harness.frame();
    EXPECT_EQ(SpawnedStarts(), (std::vector<float>{10, 30}));
    settings._cleanupDistance = 0.0f;
    // The removal target is 100 - 0 = 100, and both B (ending at 30) and C (ending at 35) lie
    // behind it. A pass removes one chunk, so B goes and C stays; had the destroyed A still been
    // listed, it would have used up that one removal.
    Pass(0.0f, 100.0f);
    EXPECT_EQ(SpawnedStarts(), (std::vector<float>{30})) << "the next live chunk is the one removed";
}

// Chunk A holds themed spawns at z 2 (tag 1) and 8 (tag 2), chunk B one at 25 (tag 1).
class LegacyRangeRemoval : public GeneratorTest {
public:
    LegacyRangeRemoval() {
        auto coin = plat::SceneObject::create_detached("Coin");
        auto made = std::make_unique<plat::Template>();
        made->set_root(std::move(coin));
        theme._references.push_back({1, made.get(), 1});
        theme._references.push_back({2, made.get(), 1});
        // The theme keeps raw pointers to this template. Moving the unique_ptr leaves the template
        // at the same address, and the templates list then keeps it alive.
        templates.push_back(std::move(made));
        const auto spawns = [](std::vector<std::pair<float, std::int32_t>> at) {
            // Captures the list by value, because the builder is used after the call that made it
            // has returned.
            return [at](plat::SceneObject& root) {
                for (const auto& [z, tag] : at) {
                    plat::SceneObject& point = root.create_child("Spawn" + std::to_string(tag));
                    point.transform().set_local_position(Vec3(0, 0, z));
                    auto& spawn = point.add_component<ThemedSpawn_Old>();
                    spawn._referenceTag = tag;
                    // Listed in the chunk as well as parented under it, since the chunk spawns
                    // what its _childComponents name.
                    root.get_component<LevelChunk_Old>()->_childComponents.emplace_back(&spawn);
                }
            };
        };
        chunkA = &Chunk("A", Vec3(0, 0, 20), spawns({{2.0f, 1}, {8.0f, 2}}));
        chunkB = &Chunk("B", Vec3(0, 0, 20), spawns({{5.0f, 1}}));
        // Two chunks of 20 fill this distance exactly; Build runs one pass for each.
        settings._buildDistance = 40.0f;
        Build();
    }
    // A new generator with both chunks spawned.
    void Build() {
        Fresh();
        Section("S", {{chunkA, chunkB}}).repeat = false;
        Init();
        Pass(0.0f);
        Pass(0.0f);
    }
    // The instance counts of every themed spawn, in spawn order.
    std::vector<std::size_t> Placed() {
        // The order is A's tag 1 at z 2, A's tag 2 at z 8, then B's tag 1 at 20 + 5 = 25.
        std::vector<std::size_t> counts;
        for (LevelChunk_Old* chunk : generator->SpawnedChunks())
            for (ThemedSpawn_Old* spawn : chunk->owner().get_components_in_children<ThemedSpawn_Old>(true))
                counts.push_back(spawn->Instances().size());
        return counts;
    }

    DespawnThemedSpawnConfig config;
    LevelChunk_Old* chunkA = nullptr;
    LevelChunk_Old* chunkB = nullptr;
};

TEST_F(LegacyRangeRemoval, RemovesOnlyThemedContentStartingInRangeThatItDoesNotIgnore) {
    struct Case {
        const char* name;
        float from, distance;
        std::vector<gamecore::DataTag_Old> ignore;
        std::vector<std::size_t> left;
    };
    // A spawn counts by its own start. In [5, 20) only the one at 8 qualifies, and ignoring its
    // tag 2 keeps it. In [2, 26) the spawn exactly at 2 is included, so all three go.
    const Case cases[] = {
        {"[5, 20)", 5, 15, {}, {1, 0, 1}},
        {"[5, 20) ignoring tag 2", 5, 15, {2}, {1, 1, 1}},
        {"[2, 26)", 2, 24, {}, {0, 0, 0}},
        {"[-100, -50): the first chunk lies beyond", -100, 50, {}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removal empties the spawns for good, so each case starts from a newly built track.
        Build();
        ASSERT_EQ(Placed(), (std::vector<std::size_t>{1, 1, 1}));
        config.ThemedSpawnsToIgnore = c.ignore;
        plat::async::Task<> removal =
            generator->DespawnAsync(Vec3(0, 0, c.from), &config, c.distance, *generator->Limiter);
        ASSERT_TRUE(removal.is_done()) << "nothing waits: the removal sets the wait to 0";
        EXPECT_TRUE(removal.is_succeeded());
        EXPECT_FALSE(generator->Working);
        EXPECT_EQ(Placed(), c.left);
        EXPECT_EQ(generator->SpawnedChunks().size(), 2u) << "chunks stay";
    }
}

TEST_F(LegacyRangeRemoval, WaitsPollingWhileAPassRuns) {
    // Set by hand to stand for a running pass, which lets the test choose when that pass ends.
    generator->Working = true;
    plat::async::Task<> removal = generator->DespawnAsync(Vec3(0, 0, 5), &config, 15, *generator->Limiter);
    harness.frames(3);
    EXPECT_FALSE(removal.is_done());
    EXPECT_EQ(Placed(), (std::vector<std::size_t>{1, 1, 1}));
    generator->Working = false;
    harness.frame();
    ASSERT_TRUE(removal.is_done()) << "the next poll, 10 ms on, finds the generator free";
    // The range is [5, 20) again, so once the wait is over only the spawn at z 8 is emptied.
    EXPECT_EQ(Placed(), (std::vector<std::size_t>{1, 0, 1}));
    EXPECT_FALSE(generator->Working);
}

}  // namespace
}  // namespace zarn::runner::testing

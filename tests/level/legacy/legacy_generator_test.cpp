/*
 * Drives the track generator one pass at a time with scripted sections and checks what each pass
 * leaves behind. A pass selects chunks into a queue, spawns one at the build position when the
 * track is too short, and removes one that lies far enough behind the rear. The build and
 * selection positions, the queue and the Working flag carry over from pass to pass, so the
 * expected values follow from the passes before. Further tests break or overlap this cycle with
 * failing steps, a second pass during an await and a tear-down in the middle of a spawn, and check
 * that Working is cleared afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

class LegacyGenerator : public GeneratorTest {};

TEST_F(LegacyGenerator, TheFirstPassQueuesOneSectionsChunksAndSpawnsOneAtTheOriginLaterPassesOneEach) {
    LevelChunk_Old& a = Chunk("A", Vec3(0, 0, 10));
    LevelChunk_Old& b = Chunk("B", Vec3(0, 0, 20));
    LevelChunk_Old& c = Chunk("C", Vec3(0, 0, 30));
    ScriptedSection& section = Section("S", {{&a, &b, &c}});
    section.repeat = false;
    Init();

    struct Step {
        std::vector<float> starts;
        float build, selection, spawnDistance, selectionDistance;
        std::size_t queued;
    };
    // The whole section is selected in the first pass, so the selection position is at 10 + 20 +
    // 30 = 60 from then on. The build position moves on by one chunk per pass, to 10, 30 and 60,
    // while the queue shrinks from 2 to 0.
    const Step steps[] = {
        {{0}, 10, 60, 10, 60, 2},
        {{0, 10}, 30, 60, 30, 60, 1},
        {{0, 10, 30}, 60, 60, 60, 60, 0},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("pass " + std::to_string(i + 1));
        EXPECT_TRUE(TryPass(0.0f).is_succeeded());
        EXPECT_EQ(SpawnedStarts(), steps[i].starts);
        EXPECT_EQ(generator->BuildPosition, Vec3(0, 0, steps[i].build));
        EXPECT_EQ(generator->SelectionPosition, Vec3(0, 0, steps[i].selection));
        EXPECT_EQ(SpawnDistance(), steps[i].spawnDistance);
        EXPECT_EQ(SelectionDistance(), steps[i].selectionDistance);
        EXPECT_EQ(generator->QueuedChunks().size(), steps[i].queued);
        EXPECT_EQ(SpawnCount(), static_cast<std::int32_t>(i + 1));
        EXPECT_FALSE(generator->Working);
    }
    EXPECT_EQ(section.asked, 3) << "once per pass while selecting; the build takes from the queue";
    // The spawned chunk is a copy, so it is matched with b through its prefab and not by address.
    EXPECT_EQ(gamecore::PoolManager::GetPrefab(generator->SpawnedChunks()[1]->owner()), &b.owner());
    EXPECT_EQ(generator->LastSpawned.try_get(), generator->SpawnedChunks().back());
}

TEST_F(LegacyGenerator, EndAnchorsOffTheTrackAxisMoveBothPositionsAndTheChunksFollow) {
    const Vec3 ends[] = {Vec3(2, 0, 10), Vec3(0, 1.5f, 10), Vec3(-3, 2, 5)};
    for (const Vec3& end : ends) {
        // The sums 2, 1.5 and -1 differ, so the trace tells the three cases apart.
        SCOPED_TRACE(end.x + end.y);
        Fresh();
        LevelChunk_Old& chunk = Chunk("Bend", end);
        Section("S", {{&chunk}});
        Init();
        for (int pass = 0; pass < 3; ++pass) Pass(0.0f);
        const std::vector<LevelChunk_Old*> spawned = generator->SpawnedChunks();
        // Chunk i starts at i times the end anchor. For (-3, 2, 5) that is the origin, (-3, 2, 5)
        // and (-6, 4, 10), with the build position left at (-9, 6, 15).
        ASSERT_EQ(spawned.size(), 3u);
        for (std::size_t i = 0; i < spawned.size(); ++i)
            EXPECT_EQ(spawned[i]->transform().position(), end * static_cast<float>(i));
        EXPECT_EQ(generator->BuildPosition, end * 3.0f);
        EXPECT_EQ(generator->SelectionPosition, end * 3.0f) << "one template selected per pass";
        generator->Limiter->ReplaceTokenSource();
    }
}

TEST_F(LegacyGenerator, WithoutAPassingSectionEveryPassLogsTheNullSectionAndNothingMoves) {
    struct Case {
        const char* name;
        float weight;
        bool condition;
    };
    // Each case fails one requirement and meets the other, so either is shown to be enough to rule
    // the section out.
    const Case cases[] = {{"a failing condition", 1.0f, false}, {"weight 0", 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scheduler is shared by the cases, so the section of the case before is taken out
        // first.
        scheduler._sections.clear();
        LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10));
        ScriptedSection& section = Section("S", {{&chunk}});
        section._weight = c.weight;
        auto& condition = section.owner().add_component<gamecore::testing::FixedCondition>();
        condition.result = c.condition;
        section._conditions.emplace_back(&condition);
        Init();
        plat::testing::LogCapture log;
        Pass(0.0f);
        Pass(0.0f);
        std::size_t nulls = 0;
        // Compares whole lines, including z position 0, which stays the same because neither
        // position ever moves.
        for (const std::string& line : log.texts())
            nulls += line == "Null section for scheduler Scheduler at z position 0!" ? 1 : 0;
        EXPECT_EQ(nulls, 4u) << "the selection's and the build's, on each pass";
        // A section that is ruled out is not even asked for chunks.
        EXPECT_EQ(section.asked, 0);
        EXPECT_TRUE(generator->SpawnedChunks().empty());
        EXPECT_EQ(generator->BuildPosition, Vec3(0));
        EXPECT_EQ(generator->SelectionPosition, Vec3(0));
        EXPECT_FALSE(generator->Working);
    }
}

TEST_F(LegacyGenerator, APassStartedWhileOneAwaitsReturnsAtOnceAndChangesNothing) {
    LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10));
    ScriptedSection& section = Section("S", {{&chunk}});
    plat::async::TaskCompletionSource<> gate;
    // The section waits on this gate before it answers, which holds the first pass in the middle
    // of its selection.
    section.gate = &gate;
    Init();
    // Started directly so that the test holds the unfinished task and can look at the generator
    // while it waits.
    plat::async::Task<> first = generator->ProcessAsync(&theme, data, 0.0f, kFrame, -1.0f);
    ASSERT_FALSE(first.is_done());
    EXPECT_TRUE(generator->Working);
    plat::async::Task<> second = generator->ProcessAsync(&theme, data, 0.0f, kFrame, -1.0f);
    // The second call finds Working set and finishes as a success without asking the section; it
    // is neither queued up nor reported as an error.
    EXPECT_TRUE(second.is_succeeded());
    EXPECT_EQ(section.asked, 1);
    EXPECT_TRUE(generator->QueuedChunks().empty()) << "the first pass has not queued its answer yet";
    EXPECT_TRUE(generator->SpawnedChunks().empty());

    // Taken away before the release, so that nothing the resumed pass asks for can meet the gate
    // again.
    section.gate = nullptr;
    gate.set_result();
    ASSERT_TRUE(harness.complete(first));
    EXPECT_EQ(SpawnedStarts(), std::vector<float>{0});
    EXPECT_FALSE(generator->Working);
}

// Five chunks of 10 from 0; then nothing more is built.
void Track(LegacyGenerator& t) {
    auto& settings = t.settings;
    {
        // Five chunks of 10 reach 50. The passes below use a rear of 0, which puts the removal
        // target at 0 - 10 = -10, so nothing is removed while the track grows.
        settings._buildDistance = 50.0f;
        settings._selectionSpawnDistance = 50.0f;
        settings._cleanupDistance = 10.0f;
        LevelChunk_Old& chunk = t.Chunk("A", Vec3(0, 0, 10));
        t.Section("S", {{&chunk}});
        t.Init();
        for (int i = 0; i < 5; ++i) t.Pass(0.0f, 0.0f);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_EQ(t.SpawnedStarts(), (std::vector<float>{0, 10, 20, 30, 40}));
        // With distance 0 nothing is built while the front is no further than 50, where the track
        // ends. The cases that follow stay within that.
        settings._buildDistance = 0.0f;  // from here on the passes only remove
        settings._selectionSpawnDistance = 0.0f;
    }
}

TEST_F(LegacyGenerator, AChunkEndingAtTheTargetStaysAndOnePassRemovesOneChunk) {
    Track(*this);
    struct Case {
        float front, rear;
        std::vector<float> left;
    };
    // The target is the rear minus the cleanup distance of 10, and a chunk goes only if it ends
    // before it. At target 15 the chunk ending at 10 goes and the one ending at 20 stays. At
    // target 40 the chunks ending at 20 and 30 go, one per pass, and the one ending at 40 stays.
    const Case cases[] = {
        {20.0f, 20.0f, {0, 10, 20, 30, 40}},  // target 10: the first chunk ends exactly there
        {20.0f, -1.0f, {0, 10, 20, 30, 40}},  // a rear of -1 is the front
        {25.0f, -1.0f, {10, 20, 30, 40}},     // target 15
        {25.0f, 0.0f, {10, 20, 30, 40}},      // a rear of 0 is taken as it is: target -10
        {50.0f, 50.0f, {20, 30, 40}},         // target 40: two qualify, one goes
        {50.0f, 50.0f, {30, 40}},
        {50.0f, 50.0f, {30, 40}},  // the next ends at 40
    };
    // The cases run on one track and each starts from what the last one left, so their order
    // matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.front) + " " + std::to_string(c.rear));
        Pass(c.front, c.rear);
        EXPECT_EQ(SpawnedStarts(), c.left);
    }
    // Pools are found by the template's root, and Track made only one template. Of its five copies
    // two are still on the track, which leaves three in the pool.
    const auto* pool = gamecore::PoolManager::Instance()->FindPool(*templates[0]->root());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->AvailableInstances().size(), 3u) << "removed chunks went back to the pool";
}

TEST_F(LegacyGenerator, ABuildSectionYieldingNothingLogsItAndThePassEnds) {
    ScriptedSection& section = Section("Empty", {});
    Init();
    plat::testing::LogCapture log;
    EXPECT_TRUE(TryPass(0.0f).is_succeeded());
    EXPECT_TRUE(log.contains("No chunk(s) found for section Empty at z position 0!"));
    // With nothing queued by the selection, the build asks the section itself; that makes two
    // requests in one pass.
    EXPECT_EQ(section.asked, 2) << "the selection's empty answer, then the build's";
    EXPECT_FALSE(generator->Working);
    EXPECT_TRUE(generator->SpawnedChunks().empty());
}

TEST_F(LegacyGenerator, ATearDownRemovesEverythingAndLeavesTheGeneratorReusableWithItsPositions) {
    LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10), [](plat::SceneObject& root) {
        // One recording leaf per chunk makes the number of despawn entries equal the number of
        // chunks removed.
        auto& leaf = root.create_child("Leaf").add_component<RecordComponent>();
        root.get_component<LevelChunk_Old>()->_childComponents.emplace_back(&leaf);
    });
    Section("S", {{&chunk, &chunk}});
    Init();
    for (int i = 0; i < 3; ++i) Pass(0.0f);
    // Taken before the tear-down empties the list. The pointers can still be used afterwards
    // because the copies go back to the pool and are not destroyed.
    const std::vector<LevelChunk_Old*> before = generator->SpawnedChunks();
    ASSERT_EQ(before.size(), 3u);
    ASSERT_FALSE(generator->QueuedChunks().empty());

    plat::async::Task<> down = generator->TearDownAsync();
    ASSERT_TRUE(harness.complete(down));
    EXPECT_TRUE(down.is_succeeded());
    EXPECT_TRUE(generator->SpawnedChunks().empty());
    EXPECT_TRUE(generator->QueuedChunks().empty());
    EXPECT_FALSE(generator->Working);
    for (LevelChunk_Old* chunkCopy : before) EXPECT_FALSE(chunkCopy->owner().active_self()) << "back in the pool";
    std::size_t despawns = 0;
    for (const auto& entry : RecordComponent::record) despawns += entry.spawn ? 0 : 1;
    EXPECT_EQ(despawns, 3u);
    // Three passes spawned three chunks of 10, which gives 30. Each pass also selected a pair, so
    // the selection stands at 3 * 2 * 10 = 60, and a tear-down resets neither.
    EXPECT_EQ(generator->BuildPosition, Vec3(0, 0, 30));
    EXPECT_EQ(generator->SelectionPosition, Vec3(0, 0, 60));

    Pass(0.0f);
    EXPECT_EQ(SpawnedStarts(), std::vector<float>{30}) << "the positions count on";
}

TEST_F(LegacyGenerator, AFailingStepClearsWorkingReachesTheCallerAndTheNextPassRuns) {
    struct Case {
        const char* name;
        std::function<void(LegacyGenerator&, ScriptedSection&)> breakIt, mendIt;
        float front, rear;
    };
    // The second case needs a chunk to remove: with cleanup distance 0 a rear of 1000 puts the
    // target at 1000, far past the chunk ending at 10. The first case fails in the selection, so
    // its rear of 0 is enough.
    const Case cases[] = {
        {"a section that throws", [](LegacyGenerator&, ScriptedSection& s) { s.fail = true; },
         [](LegacyGenerator&, ScriptedSection& s) { s.fail = false; }, 0.0f, 0.0f},
        {"a chunk whose despawn throws",
         [](LegacyGenerator&, ScriptedSection&) { RecordComponent::failDespawn = true; },
         [](LegacyGenerator&, ScriptedSection&) { RecordComponent::failDespawn = false; }, 0.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        settings._cleanupDistance = 0.0f;
        LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10), [](plat::SceneObject& root) {
            auto& leaf = root.create_child("Leaf").add_component<RecordComponent>();
            root.get_component<LevelChunk_Old>()->_childComponents.emplace_back(&leaf);
        });
        ScriptedSection& section = Section("S", {{&chunk}});
        Init();
        // A pass that works comes first, so that a chunk is there for the despawn case to fail on.
        Pass(0.0f, 0.0f);
        c.breakIt(*this, section);
        // TryPass hands back the task, so the fault can be examined here.
        plat::async::Task<> broken = TryPass(c.front, c.rear);
        EXPECT_TRUE(broken.is_faulted());
        EXPECT_NE(broken.exception(), nullptr);
        EXPECT_FALSE(generator->Working) << "a flag left set would stop the track for good";
        // The despawn switch is static and would go on breaking every RecordComponent until it is
        // cleared.
        c.mendIt(*this, section);
        // Read after the broken pass, so that a chunk spawned before the failure does not count
        // towards the one expected next.
        const std::int32_t spawned = SpawnCount();
        EXPECT_TRUE(TryPass(c.front, c.rear).is_succeeded());
        EXPECT_EQ(SpawnCount(), spawned + 1) << "the next pass spawned";
    }
}

TEST_F(LegacyGenerator, ATearDownWhileASpawnAwaitsEndsThePassAndRemovesEverything) {
    // Chunks of 10 with eight leaves each; far enough ahead, the budget runs out and waits.
    settings._buildDistance = 10.0f;
    LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10), [](plat::SceneObject& root) {
        for (int i = 0; i < 8; ++i) {
            auto& leaf = root.create_child("Leaf" + std::to_string(i)).add_component<RecordComponent>();
            root.get_component<LevelChunk_Old>()->_childComponents.emplace_back(&leaf);
        }
    });
    Section("S", {{&chunk}});
    Init();
    AdvancingClock clock{0.0, 0.001};
    // The limiter is given the test's clock, so whether the budget runs out does not depend on how
    // fast the machine is.
    generator->Limiter = std::make_shared<TimeLimiter>(2, clock.Read());
    Pass(0.0f);
    // The front at 5 plus the build distance of 10 asks for track up to 15, but the first pass
    // built only to 10, so a second chunk starts to spawn.
    plat::async::Task<> pass = generator->ProcessAsync(&theme, data, 5.0f, kFrame, -1.0f);
    ASSERT_FALSE(pass.is_done()) << "75 ms waits, taken while the chunk spawns";
    // Started while the spawn is waiting. Both tasks are then run to their end, since the
    // tear-down has to cancel the spawn and the pass has to notice it.
    plat::async::Task<> down = generator->TearDownAsync();
    ASSERT_TRUE(harness.complete(down));
    ASSERT_TRUE(harness.complete(pass));
    EXPECT_TRUE(down.is_succeeded());
    EXPECT_TRUE(pass.is_succeeded()) << "the cancelled chunk is dropped and the pass goes on";
    EXPECT_TRUE(generator->SpawnedChunks().empty());
    EXPECT_FALSE(generator->Working);
    // The 10 comes from the first pass alone; the build position moves on only for a chunk that is
    // really placed.
    EXPECT_EQ(generator->BuildPosition, Vec3(0, 0, 10)) << "the cancelled chunk went back unplaced";
}

}  // namespace
}  // namespace zarn::runner::testing

/*
 * Steps the level generation frame by frame on a small track and checks what is requested, placed,
 * removed and recovered. A frame may ask the scheduler for a section, place its chunks end to end
 * from LastSpawnedZ, and then remove what lies far enough behind the player. Tests author chunks
 * and sections first, call Start, and read the chunk events that Frame returns. Failure tests send
 * broken or missing chunks down the same path and check that the section goes on and that pool,
 * theme counts and events balance again.
 */
#include "level/generation/level_generation_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/content/themed_spawn.hpp"
#include "level/sections/sequential_section.hpp"
#include "level/sections/single_section.hpp"
#include "level/support/scripted_rules.hpp"
#include "level/support/track_world.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

constexpr common::DataTag Crate{11};

// Fails whenever it is spawned, after whatever spawned before it.
class ThrowingNode final : public BaseLevelData {
public:
    void Spawn(const plat::Vec3&, const LevelGenerationData&, LevelGenerationComponent&) override {
        throw plat::InvalidOperationException("the test node refuses to spawn");
    }
};

// A chunk root whose length cannot be read: placing it fails after its spawn event.
class UnmeasurableChunk final : public LevelChunkData {
public:
    plat::Vec3 EndAnchorPosition() const override {
        throw plat::InvalidOperationException("the test chunk has no length");
    }
};

// A chunk root of a type the registry does not know: its copies come without it.
class UnregisteredChunk final : public LevelChunkData {};

class LevelGenerationTest : public ::testing::Test {
protected:
    // The player's z reaches the generation one frame late, as in the game.
    std::vector<LevelChunkEvent> Settle(float z) {
        // The first frame still works with the old z and the second with the new one. The events
        // of both are joined in order, so placements made by the first frame are in the result
        // too.
        track.MovePlayerTo(z);
        std::vector<LevelChunkEvent> events = track.Frame();
        for (const LevelChunkEvent& e : track.Frame()) events.push_back(e);
        return events;
    }
    // The pool made copies of the template and holds them all again.
    bool AllBackInPool(const plat::SceneObject& template_) {
        // No container gives false as well, so a true result also proves that a copy had been
        // made.
        const Pool::PoolContainer* copies = track.Level().Pool->FindContainer(template_);
        return copies && copies->ActiveInstances.empty();
    }
    static std::vector<std::string> Names(const std::vector<LevelChunkData*>& chunks) {
        std::vector<std::string> out;
        for (const LevelChunkData* chunk : chunks) out.push_back(chunk->owner().name());
        return out;
    }

    // Declared before track, so it exists while the track world is built and until after that
    // world is gone.
    plat::testing::LogCapture console;
    TrackWorld track{[](plat::TypeRegistry& r) {
        // Copies of a template carry only component types the registry knows, so both failing
        // types have to be registered here. UnregisteredChunk is left out because its test needs a
        // copy without chunk data.
        r.component<ThrowingNode, BaseLevelData>("ThrowingNode");
        r.component<UnmeasurableChunk, LevelChunkData>("UnmeasurableChunk");
    }};
    // A chunk of length 1 covers 30 units of track, so a section of two moves LastSpawnedZ on by
    // 60.
    LevelChunkData& a = track.Chunk("A", 1);
    LevelChunkData& b = track.Chunk("B", 1);
    LevelChunkData& c = track.Chunk("C", 1);
};

TEST_F(LevelGenerationTest, ASectionIsRequestedOnlyWhileLessThan180UnitsLieAhead) {
    track.Section<SequentialSection>("AB")._chunkList = {&a, &b};
    track.Start(1);
    // Set by hand to put the player exactly on the limit: 180 - 0 is not less than 180. At z 0.1
    // only 179.9 are left, and the two chunks go to 180 and 210, ending at 240.
    track.Level().LastSpawnedZ = 180.0f;
    EXPECT_TRUE(track.Frame().empty()) << "exactly 180 ahead: no request";

    track.MovePlayerTo(0.1f);
    EXPECT_TRUE(track.Frame().empty()) << "the player's new z arrives after this step";
    const auto events = track.Frame();
    ASSERT_EQ(events.size(), 2u) << "179.9 ahead: one request, whose two chunks are placed";
    EXPECT_TRUE(events[0].IsSpawn);
    EXPECT_FLOAT_EQ(events[1].Chunk->transform().position().z, 210.0f) << "end to end from the last end";
    EXPECT_FLOAT_EQ(track.Level().LastSpawnedZ, 240.0f);
    EXPECT_EQ(track.Level().ChunkSpawnCount, 2);
}

// The first section lists A A B and gives A B; the second lists B C and gives only C, because B
// was the last chunk placed. Three chunks of 30 units end at 90, so a skipped chunk leaves no hole
// in the track.
TEST_F(LevelGenerationTest, ATemplateNeverFollowsItselfWithinOrAcrossSections) {
    auto& first = track.Section<SequentialSection>("First");
    first._chunkList = {&a, &a, &b};
    auto& second = track.Section<SequentialSection>("Second");
    second._chunkList = {&b, &c};
    auto& firstOpen = first.owner().add_component<ScriptedCondition>();
    first._conditions.emplace_back(firstOpen);
    auto& secondOpen = second.owner().add_component<ScriptedCondition>();
    secondOpen.Result = false;
    second._conditions.emplace_back(secondOpen);
    track.Start(1);

    track.Frame();
    // Swapping the two conditions leaves the second section as the only candidate, so the test
    // does not depend on a draw.
    firstOpen.Result = false;
    secondOpen.Result = true;
    track.Frame();
    EXPECT_EQ(Names(track.PlacedChunks()), (std::vector<std::string>{"A(Clone)", "B(Clone)", "C(Clone)"}));
    EXPECT_FLOAT_EQ(track.Level().LastSpawnedZ, 90.0f);
    // LastSpawned names the template and not its copy; comparing copies would never find a repeat.
    EXPECT_EQ(track.Level().LastSpawned, plat::Handle<LevelChunkData>(&c));
}

TEST_F(LevelGenerationTest, AChunkGoesOnceItsEndLiesMoreThan60BehindThePlayer) {
    track.Section<SequentialSection>("AB")._chunkList = {&a, &b};
    track.Start(1);
    track.Frame();
    plat::SceneObject& first = *track.Level().ActiveObjects.front();

    // The first A ends at 30, so at 90 it is exactly 60 behind and stays. New chunks may be placed
    // in these frames, hence the check that each event is a spawn and not that there are none.
    for (const LevelChunkEvent& e : Settle(90.0f)) EXPECT_TRUE(e.IsSpawn) << "an end exactly 60 behind stays";
    ASSERT_EQ(track.Level().ActiveObjects.front().try_get(), &first);

    std::vector<LevelChunkEvent> removed;
    for (const LevelChunkEvent& e : Settle(90.01f))
        if (!e.IsSpawn) removed.push_back(e);
    ASSERT_EQ(removed.size(), 1u) << "a hair further it goes";
    EXPECT_EQ(removed.front().Chunk.try_get(), &first);
    EXPECT_NE(track.Level().ActiveObjects.front().try_get(), &first);
    EXPECT_FALSE(first.active_self()) << "back in the pool";
}

// Two frames place four chunks, and the two after the cleanup bring the count to 6 while the
// positions start at 0 again. The counts that SaveChunkSpawnedCountEffect stores are absolute
// values of this counter, so restarting it would put them out of step with the track.
TEST_F(LevelGenerationTest, AfterACleanupTheTrackStartsAgainAtZeroWithTheChunkCountContinued) {
    track.Section<SequentialSection>("AB")._chunkList = {&a, &b};
    track.Start(1);
    track.Frame();
    track.Frame();
    ASSERT_EQ(track.Level().ChunkSpawnCount, 4);
    // Kept from before the cleanup, since ActiveObjects is empty afterwards and could no longer
    // name the copies to check.
    const std::vector<LevelChunkData*> placed = track.PlacedChunks();

    track.cleanup->Cleanup();
    EXPECT_TRUE(track.Level().ActiveObjects.empty());
    EXPECT_FLOAT_EQ(track.Level().LastSpawnedZ, 0.0f);
    EXPECT_FALSE(track.Level().IsPreSpawned);
    for (LevelChunkData* chunk : placed) EXPECT_FALSE(chunk->owner().active_self());

    const auto events = track.Frame();
    ASSERT_EQ(events.size(), 2u) << "a cleanup pushes no chunk events; the next request does";
    EXPECT_FLOAT_EQ(events.front().Chunk->transform().position().z, 0.0f);
    EXPECT_EQ(track.Level().ChunkSpawnCount, 6);
    EXPECT_EQ(track.Level().LastSpawned, plat::Handle<LevelChunkData>(&b));
}

// What a theme switch during a run lists for tear-down: templates of the old theme that the new
// one does not supply, and the old scenery on the track. A template goes (its pool torn down,
// its entry removed) once a chunk has passed and no copy of it is left on the track, so the
// list empties and the old theme can be released; a scenery entry goes when its piece does.
TEST_F(LevelGenerationTest, AListedTemplateIsTornDownOnceNoCopyOfItIsLeftOnTheTrack) {
    constexpr common::DataTag Barrel{12};
    // The order of these two calls sets their places in the theme's references, which are read by
    // index 0 and 1 further down.
    track.Prefab(Crate);
    track.Prefab(Barrel);
    TrackWorld::Node<ThemedSpawn>(a, "Crate")._dataTag = Crate;
    EnvironmentChunkData& piece = track.Scenery("Piece", 1);
    track.SubDistrict("Street", {&piece}, 1);
    SequentialSection& section = track.Section<SequentialSection>("AB");
    section._chunkList = {&a, &b};
    track.Start(1);
    // The six chunks put A at 0, 60 and 120, with ends at 30, 90 and 150. Each goes once the
    // player is more than 60 past its end, hence the steps to 90.01, 150.01 and 210.01.
    for (int i = 0; i < 3; ++i) track.Frame();  // A B A B A B, a crate on each A
    // Without A in the list no new crate is placed, so the number of crates on the track can only
    // fall: 3, 2, 1, 0.
    section._chunkList = {&b, &c};              // nothing of the old look comes any more
    plat::SceneObject& crate = *track.theme->_references[0].Prefab->root();
    plat::SceneObject& barrel = *track.theme->_references[1].Prefab->root();
    // The pool files copies under the template's root object, which is why the root and not the
    // tag is used for the lookup.
    ASSERT_EQ(track.Level().Pool->FindContainer(crate)->ActiveInstances.size(), 3u);
    plat::SceneObject& firstPiece = track.PlacedScenery().front()->owner();
    auto listedIn = [&](const plat::SceneObject& object) {
        const auto& listed = track.Level().TearDownObjects;
        return std::any_of(listed.begin(), listed.end(), [&](const auto& h) { return h.try_get() == &object; });
    };

    // The list is filled by hand with one entry of each sort: a template with copies on the track,
    // a template never placed, and a scenery piece that is itself on the track.
    track.Level().TearDownObjects = {plat::Handle<plat::SceneObject>(crate), plat::Handle<plat::SceneObject>(barrel),
                                     plat::Handle<plat::SceneObject>(firstPiece)};
    Settle(90.01f);  // the first A and the scenery beside it pass
    EXPECT_TRUE(listedIn(crate)) << "two crates still stand on the track";
    EXPECT_FALSE(listedIn(barrel)) << "no copy of the barrel stands anywhere";
    EXPECT_FALSE(listedIn(firstPiece)) << "the piece has passed";

    Settle(150.01f);  // the second A passes
    EXPECT_TRUE(listedIn(crate));
    // The entry and the pool have to stay together: the last crate still needs its container to
    // return to.
    ASSERT_NE(track.Level().Pool->FindContainer(crate), nullptr);
    Settle(210.01f);  // the last A passes
    // Both template entries and the piece are gone, and the crate's count is 0, so nothing on the
    // track uses the theme's templates any longer.
    EXPECT_TRUE(track.Level().TearDownObjects.empty());
    EXPECT_EQ(track.Level().Pool->FindContainer(crate), nullptr) << "its pool is torn down";
    EXPECT_EQ(track.theme->GetReferenceCount(Crate), 0);
}

// A theme at the root of its chain must set its district and skyline (the content check says
// so); one that does not is reported once, and the track goes on without them.
TEST_F(LevelGenerationTest, ARootThemeWithoutDistrictOrSkylineIsReportedOnceAndTheTrackGoesOn) {
    track.Section<SequentialSection>("AB")._chunkList = {&a, &b};
    track.Start(1);
    // Three frames would give three reports of each kind if the message were logged per frame,
    // while the count below allows one.
    for (int i = 0; i < 3; ++i) track.Frame();
    EXPECT_EQ(track.PlacedChunks().size(), 6u);
    EXPECT_TRUE(track.PlacedScenery().empty());
    for (const char* what : {"skyline", "environment district"}) {
        const std::string reported = std::string("The theme Theme lends no ") + what + ", the track goes without: ";
        const auto lines = console.lines();
        // Counts matching lines instead of using contains, which would also pass on repeated
        // reports.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const plat::ConsoleLine& l) { return l.text.find(reported) != std::string::npos; }),
                  1)
            << what;
    }
}

TEST_F(LevelGenerationTest, SceneryFollowsTheChunkLeavingItsGapsOpen) {
    LevelChunkData& longChunk = track.Chunk("Long", 4);
    // The segments are in chunk units from the chunk's own start: scenery on 0 to 1, none on 1 to
    // 3, scenery again on 3 to 4.
    longChunk._environmentSegments = {{ChunkEnvironmentFlags::Default, 0, 1},
                                      {ChunkEnvironmentFlags::NoEnvironment, 1, 3},
                                      {ChunkEnvironmentFlags::Default, 3, 4}};
    EnvironmentChunkData& piece = track.Scenery("Piece", 1);
    track.SubDistrict("Street", {&piece}, 1);
    track.Section<SingleSection>("Long")._chunk = &longChunk;
    track.Start(1);
    // Starting away from zero shows that segments are measured from the chunk and not from the
    // track's origin: the second piece stands at 120 + 3 * 30 = 210. With 120 units ahead, a
    // section is still requested.
    track.Level().LastSpawnedZ = 120.0f;
    track.Level().CurrentZ = 0.0f;
    track.Frame();

    const auto scenery = track.PlacedScenery();
    ASSERT_EQ(scenery.size(), 2u);
    EXPECT_FLOAT_EQ(scenery[0]->transform().position().z, 120.0f);
    EXPECT_FLOAT_EQ(scenery[1]->transform().position().z, 120.0f + 90.0f) << "a gap of 2 units after a 1-unit piece";
    EXPECT_EQ(scenery[0]->transform().parent()->scene_object().name(), "EnvironmentRoot");
}

TEST_F(LevelGenerationTest, WithoutAPassingSectionTheFrameEndsWithAnError) {
    auto& section = track.Section<SequentialSection>("AB");
    section._chunkList = {&a, &b};
    auto& open = section.owner().add_component<ScriptedCondition>();
    section._conditions.emplace_back(open);
    track.Start(1);
    track.Frame();
    plat::SceneObject& first = *track.Level().ActiveObjects.front();

    open.Result = false;
    // The two frames fail for different positions: the first still sees the player at 0 and the
    // second at 400, hence the two messages. By then the first chunk ends 370 behind, so only the
    // missing despawn pass keeps it on the track.
    Settle(400.0f);
    EXPECT_TRUE(console.contains("Null section for scheduler Scheduler at z position 0!"));
    EXPECT_TRUE(console.contains("Null section for scheduler Scheduler at z position 400!"));
    EXPECT_EQ(track.Level().ActiveObjects.front().try_get(), &first) << "no despawn pass in such a frame";
}

TEST_F(LevelGenerationTest, AChunkThatFailsMidwayIsReturnedWithWhatItHadSpawned) {
    track.Prefab(Crate);
    LevelChunkData& broken = track.Chunk("Broken", 1);
    // The crate node must be added before the failing one, so that it has already placed its copy
    // when the spawn throws and there is something to take back.
    TrackWorld::Node<ThemedSpawn>(broken, "Crate")._dataTag = Crate;
    TrackWorld::Node<ThrowingNode>(broken, "Fails");
    track.Section<SequentialSection>("BrokenThenA")._chunkList = {&broken, &a};
    track.Start(1);
    track.Frame();

    EXPECT_TRUE(console.contains("Chunk Spawn Broken(Clone) encountered an error:"));
    EXPECT_TRUE(console.contains(" - Type: plat::InvalidOperationException"));
    EXPECT_TRUE(console.contains(" - Message: the test node refuses to spawn"));
    EXPECT_EQ(Names(track.PlacedChunks()), (std::vector<std::string>{"A(Clone)"})) << "the section goes on";
    // Only A counts; the failed chunk must not move the counter that section conditions are
    // measured against.
    EXPECT_EQ(track.Level().ChunkSpawnCount, 1);
    EXPECT_EQ(track.theme->GetReferenceCount(Crate), 0) << "the crate it had placed was released";
    // The container has to exist: it proves that a crate really was placed before the failure, so
    // that the count of 0 above means released and not never used.
    const Pool::PoolContainer* crates = track.Level().Pool->FindContainer(*track.theme->_references[0].Prefab->root());
    ASSERT_NE(crates, nullptr);
    EXPECT_TRUE(crates->ActiveInstances.empty()) << "and is back in the pool";
    EXPECT_TRUE(AllBackInPool(broken.owner()));
}

// Unlike a failure in a node's spawn, this one comes when listeners have already been told of the
// chunk. A matching removal has to follow before the next chunk is announced, or they would hold
// on to an object that is back in the pool.
TEST_F(LevelGenerationTest, AChunkThatFailsAfterItsSpawnEventIsAnnouncedGoneAgain) {
    UnmeasurableChunk& unmeasurable = track.Chunk<UnmeasurableChunk>("Unmeasurable", 1);
    track.Section<SequentialSection>("UnmeasurableThenA")._chunkList = {&unmeasurable, &a};
    track.Start(1);
    const auto events = track.Frame();

    EXPECT_TRUE(console.contains(" - Message: the test chunk has no length"));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Chunk->name(), "Unmeasurable(Clone)");
    EXPECT_TRUE(events[0].IsSpawn);
    // Both events must name the same copy, since the event's object is what ties the removal to
    // the announcement.
    EXPECT_EQ(events[1].Chunk, events[0].Chunk) << "the spawn announced is taken back";
    EXPECT_FALSE(events[1].IsSpawn);
    EXPECT_EQ(events[2].Chunk->name(), "A(Clone)");
    EXPECT_TRUE(events[2].IsSpawn);
    EXPECT_EQ(Names(track.PlacedChunks()), (std::vector<std::string>{"A(Clone)"}));
    EXPECT_EQ(track.Level().ChunkSpawnCount, 1);
    EXPECT_TRUE(AllBackInPool(unmeasurable.owner()));
}

// The copy comes from the pool without the component the generation works with, so it is handed
// back before any chunk event is pushed; A's spawn is the only one seen.
TEST_F(LevelGenerationTest, ACopyWithoutItsChunkDataIsLeftOutAndTheFrameGoesOn) {
    UnregisteredChunk& unregistered = track.Chunk<UnregisteredChunk>("Unregistered", 1);
    track.Section<SequentialSection>("UnregisteredThenA")._chunkList = {&unregistered, &a};
    track.Start(1);
    const auto first = track.Frame();
    EXPECT_TRUE(
        console.contains("The copy of the chunk template Unregistered has no LevelChunkData; the chunk is left out"));
    ASSERT_EQ(first.size(), 1u) << "the section's next chunk is still placed";
    EXPECT_EQ(first[0].Chunk->name(), "A(Clone)");
    EXPECT_EQ(track.Level().ChunkSpawnCount, 1);
    EXPECT_TRUE(AllBackInPool(unregistered.owner())) << "the copy went back to the pool";

    // The same failure in a later frame leaves that frame's despawn pass running.
    plat::SceneObject& placed = *track.Level().ActiveObjects.front();
    bool removed = false;
    // The A placed first ends at 30, which is 60.01 behind at 90.01, so its removal must be among
    // the events of these two frames. Each of them also places one more A, which brings the count
    // from 1 to 3.
    for (const LevelChunkEvent& e : Settle(90.01f)) removed |= !e.IsSpawn && e.Chunk.try_get() == &placed;
    EXPECT_TRUE(removed);
    EXPECT_EQ(track.Level().ChunkSpawnCount, 3);
}

TEST_F(LevelGenerationTest, AMissingChunkInASectionIsReportedAndLeftOut) {
    // An empty handle stands first in the list, so the report alone is not enough: the loop over
    // the section must reach A behind it.
    track.Section<SequentialSection>("Gappy")._chunkList = {plat::Handle<LevelChunkData>(), &a};
    track.Start(1);
    EXPECT_EQ(track.Frame().size(), 1u);
    EXPECT_TRUE(console.contains("Section Gappy lists a missing level chunk; it is left out"));
    EXPECT_EQ(Names(track.PlacedChunks()), (std::vector<std::string>{"A(Clone)"}));
}

TEST_F(LevelGenerationTest, WithoutAnActiveThemeNothingIsGenerated) {
    // Removed before Start, so neither the start nor a later frame finds an active theme. The
    // section is valid, which leaves the theme as the only reason for empty frames.
    track.world.pool<ActiveThemeConfigComponent>().del(track.themeEntity);
    track.Section<SequentialSection>("AB")._chunkList = {&a, &b};
    track.Start(1);
    EXPECT_TRUE(track.Frame().empty());
    EXPECT_TRUE(track.Frame().empty());
    EXPECT_TRUE(console.contains(LevelGenerationSystem::NoThemeMessage));
}

TEST_F(LevelGenerationTest, TheThemesSkylineStandsFromTheStartAndIsReplacedWithTheTheme) {
    // Each skyline is a template of its own with a bare level data root, handed to the track world
    // for keeping, so day and night can be told apart by the name of their copies.
    const auto skyline = [&](const std::string& name) {
        auto root = plat::SceneObject::create_detached(name);
        root->add_component<BaseLevelData>();
        return TemplateRoot<BaseLevelData>(track.Own(std::move(root)));
    };
    track.theme->_skyline = skyline("Day");
    track.Section<SequentialSection>("AB")._chunkList = {&a, &b};
    track.Start(1);
    plat::SceneObject* day = track.SceneRoot("Day(Clone)");
    ASSERT_NE(day, nullptr) << "the skyline stands before the first frame";
    EXPECT_EQ(track.Level().ThemeConfig.try_get(), track.theme);

    auto night = track.harness.catalog().load<ThemeConfig>(plat::AssetKey(track.content.asset("ThemeConfig", "Night")));
    // The load runs asynchronously, so the test has to wait for the config before it can write a
    // skyline into it.
    ThemeConfig* nightTheme = night.wait_for_completion();
    nightTheme->_skyline = skyline("Night");
    // The switch moves the active marker: off the old theme's entity first, then onto a new entity
    // that already carries the theme handle. In between no theme is active, but no frame runs
    // then.
    track.world.pool<ActiveThemeConfigComponent>().del(track.themeEntity);
    const plat::ecs::Entity e = track.world.new_entity();
    track.world.pool<ThemeConfigComponent>().add(e).ThemeConfigHandle = night;
    track.world.pool<ActiveThemeConfigComponent>().add(e);
    // One frame is enough for the whole exchange, both the level's theme handle and the skyline.
    track.Frame();
    EXPECT_EQ(track.Level().ThemeConfig.try_get(), nightTheme);
    // The old skyline is destroyed and not returned to the pool. Destruction is only pending here,
    // so the pointer can still be asked.
    EXPECT_TRUE(day->is_destroy_pending());
    EXPECT_NE(track.SceneRoot("Night(Clone)"), nullptr);
}

}  // namespace
}  // namespace zarn::tubeway2::testing

/*
 * Fills a level chunk of five units with scenery and compares the result as text, where "Short:1"
 * is a piece with its length and "_:3" a gap. Pieces are drawn at random among those that still
 * fit the stretch, start and end pieces take their share first, and what cannot be filled becomes
 * a gap. The units must add up in each case, since later scenery is placed behind them.
 */
#include <gtest/gtest.h>

#include "level/model/environment/scenery_fixture.hpp"
#include "platform/base/console.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Flags = ChunkEnvironmentFlags;

TEST_F(SceneryTest, PiecesOfOneAndThreeUnitsFillFiveUnitsExactly) {
    AddPiece(Piece("Short", 1));
    AddPiece(Piece("Long", 3));
    // Repeated fills go through different draws, such as 3+1+1 or 1+3+1. Once a Long is laid only
    // two units remain, so a second one must not be chosen.
    for (int chunk = 0; chunk < 20; ++chunk) {
        const std::vector<EnvironmentChunk> scenery = Fill();
        EXPECT_EQ(Units(scenery), 5) << Describe(scenery);
        for (const EnvironmentChunk& c : scenery) EXPECT_TRUE(c.HasChunkData()) << Describe(scenery);
    }
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 0u);
}

TEST_F(SceneryTest, SegmentsLayPiecesWhereSceneryMayStandAndGapsWhereNot) {
    AddPiece(Piece("Short", 1));
    AddPiece(Piece("Long", 3));
    // The first stretch has 2 units, too short for Long, so two Shorts fill it; the 3 units after
    // it become a single gap.
    levelChunk.data._environmentSegments = {{Flags::Default, 0, 2}, {Flags::NoEnvironment, 2, 5}};
    EXPECT_EQ(Describe(Fill()), "Short:1 Short:1 _:3 ") << "a 2-unit stretch takes one-unit pieces only";

    // Only exactly NoEnvironment leaves a gap; with further bits the stretch is filled.
    levelChunk.data._environmentSegments = {{Flags::NoEnvironment | Flags::Transition, 0, 1},
                                            {Flags::NoEnvironment, 1, 5}};
    EXPECT_EQ(Describe(Fill()), "Short:1 _:4 ");
}

TEST_F(SceneryTest, StartAndEndPiecesOpenAndCloseTheChunk) {
    AddPiece(Piece("Short", 1));
    sub._startChunk = plat::Handle<EnvironmentChunkData>(Piece("Gate", 1));
    sub._endChunk = plat::Handle<EnvironmentChunkData>(Piece("Bridge", 2));
    // Gate and Bridge take 1 + 2 of the 5 units, which leaves two for ordinary pieces.
    EXPECT_EQ(Describe(Fill()), "Gate:1 Short:1 Short:1 Bridge:2 ");
}

TEST_F(SceneryTest, AStartPieceThatDoesNotFitIsLeftOutWithAWarning) {
    AddPiece(Piece("Short", 1));
    sub._startChunk = plat::Handle<EnvironmentChunkData>(Piece("Gate", 2));
    // Gate needs 2 units but the first segment has 1, although the chunk as a whole would have
    // room. The segment is then filled as if no start piece were set.
    levelChunk.data._environmentSegments = {{Flags::Default, 0, 1}, {Flags::NoEnvironment, 1, 5}};

    EXPECT_EQ(Describe(Fill()), "Short:1 _:4 ");
    EXPECT_TRUE(
        log.contains("Unable to insert environment start chunk into first segment:\n"
                     " * segment: [0..1] Default\n"
                     " * level_chunk: Level\n"
                     " * environment_chunk: Gate [2]"));
}

TEST_F(SceneryTest, AStretchThatNoPieceFitsStaysOneGapSoLaterSceneryKeepsItsPlace) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> pieces;
        const char* expected;
        const char* stretch;
    };
    // With only a 2-unit piece, 5 units become 2 + 2 and a gap of 1; the warning names the
    // remaining stretch, not the whole chunk. A piece of length 0 would use up no units, so it
    // must be passed over or the fill could not advance.
    const Case cases[] = {
        {"no piece of one unit", {2}, "P0:2 P0:2 _:1 ", "1"},
        {"no pieces at all", {}, "_:5 ", "5"},
        {"a piece of no length never fits", {0, 2}, "P1:2 P1:2 _:1 ", "1"},
    };
    for (const Case& c : cases) {
        // Pieces, generation databases and log are emptied so that nothing carries over from the
        // case before.
        sub._chunks.clear();
        level.LevelGenerationDBs.Clear();
        for (std::size_t i = 0; i < c.pieces.size(); ++i) AddPiece(Piece("P" + std::to_string(i), c.pieces[i]));
        log.clear();
        EXPECT_EQ(Describe(Fill()), c.expected) << c.name;
        EXPECT_TRUE(log.contains(std::string("Sub-district Town has no environment chunk that fits a ") + c.stretch +
                                 "-unit stretch of Level; the stretch stays empty"))
            << c.name;
    }
}

TEST_F(SceneryTest, EveryPieceCostsOneDrawAlsoWhenOnlyOneFits) {
    AddPiece(Piece("Short", 1));
    const std::vector<EnvironmentChunk> scenery = Fill();
    ASSERT_EQ(scenery.size(), 5u);
    const auto twin = FreshRandomizer(kSeed);
    // The twin starts from the same seed and skips five numbers, one for each piece laid. The next
    // numbers agree only if Fill drew exactly five times, even though there was no real choice.
    for (int i = 0; i < 5; ++i) twin->Next();
    EXPECT_EQ(level.Randomizer->Next(), twin->Next()) << "one draw per piece, or the rest of the track shifts";
}

TEST_F(SceneryTest, NothingIsLaidBeforeAnyLevelChunk) {
    AddPiece(Piece("Short", 1));
    // Without a last spawned chunk there is nothing to fill, so the result is an empty list and
    // not a gap.
    level.LastSpawned.reset();
    EXPECT_TRUE(Fill().empty());
}

}  // namespace
}  // namespace zarn::tubeway2::testing

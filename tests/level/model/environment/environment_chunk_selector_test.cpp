/*
 * Draws scenery pieces under different length limits with scripted random values, to show that the
 * groupings share their record of used pieces until a reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/model/environment/environment_chunk_selector.hpp"
#include "level/model/environment/scenery_fixture.hpp"
#include "support/counting_randomizer.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST_F(SceneryTest, APieceUsedUnderOneLimitCountsAsUsedUnderEveryLimit) {
    EnvironmentChunkData& a = Piece("A", 1);
    EnvironmentChunkData& b = Piece("B", 1);
    AddPiece(a);
    AddPiece(b);
    AddPiece(Piece("C", 2));
    auto random = std::make_shared<zarn::testing::CountingRandomizer>(std::deque<float>{0.0f, 0.0f});
    const auto selector = EnvironmentChunkSelector::CreateFromWeightedChunkData(sub._chunks, random);
    // The longest piece has 2 units, so there are groupings for limits 1 and 2.
    ASSERT_EQ(selector->GroupingCount(), 2u) << "one grouping per length up to the longest piece";

    EXPECT_EQ(selector->NextWithMaximumLength(1).try_get(), &a) << "the lowest draw takes the first unused piece";
    // Limit 5 lies beyond the longest piece and is still answered; B comes next because A was
    // already taken under limit 1.
    EXPECT_EQ(selector->NextWithMaximumLength(5).try_get(), &b) << "A is used for the longer limit too";
    EXPECT_EQ(random->Draws, 2);

    selector->Reset();
    // Both scripted values have been drawn by now, so the next draw needs a new one.
    random->Values = {0.0f};
    EXPECT_EQ(selector->NextWithMaximumLength(2).try_get(), &a) << "a reset starts every grouping again";
}

}  // namespace
}  // namespace zarn::tubeway2::testing

/*
 * Checks how an x position maps to a lane number and how PlayerLaneComponent records a move
 * between lanes. The static functions build a new record from a given one, Update then refreshes
 * distance, direction and progress from the current x, and Reset ends the move. Lanes are 3 wide
 * with lane 0 centred on x = 0, and -1 to 1 count as within bounds. The record itself does not
 * enforce those bounds.
 */
#include "player/model/movement/lanes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/model/movement/player_lane_component.hpp"

namespace zarn::tubeway2 {
namespace {

using Direction = Lanes::Direction;

TEST(Lanes, FromPositionPutsLaneBordersHalfAWidthFromTheCentres) {
    struct Case {
        float x;
        std::int32_t lane;
    };
    // A border belongs to the lane on its right: -1.5 is still lane 0 and 1.5 is already lane 1.
    // This matches floor(x / 3 + 0.5), which rounds negative halves the same way as positive ones.
    // Lanes beyond the bounds, such as 2 and -2, are returned unclamped.
    const Case cases[] = {{-1.5f, 0},  {-1.51f, -1}, {1.49f, 0},   {1.5f, 1}, {3.0f, 1},
                          {-1.6f, -1}, {4.5f, 2},    {-4.51f, -2}, {0.0f, 0}, {-3.0f, -1}};
    for (const Case& c : cases) EXPECT_EQ(Lanes::FromPosition(c.x), c.lane) << "x = " << c.x;
    EXPECT_EQ(Lanes::FromPosition(plat::Vec3(3.0f, 7.0f, -9.0f)), 1) << "only x counts";
    // NaN and values too large for a 32-bit index have no lane, so callers must be ready for
    // IndexNone.
    EXPECT_EQ(Lanes::FromPosition(std::numeric_limits<float>::quiet_NaN()), Lanes::IndexNone);
    EXPECT_EQ(Lanes::FromPosition(1e30f), Lanes::IndexNone);
}

TEST(Lanes, BoundsDirectionsAndDistances) {
    EXPECT_TRUE(Lanes::IsWithinBounds(-1));
    EXPECT_TRUE(Lanes::IsWithinBounds(1));
    EXPECT_TRUE(Lanes::IsOutsideBounds(2));
    EXPECT_TRUE(Lanes::IsOutsideBounds(-2));
    EXPECT_EQ(Lanes::NearestWithinBounds(5), 1);
    EXPECT_EQ(Lanes::NearestWithinBounds(-5), -1);
    EXPECT_EQ(Lanes::Center(-1), -3.0f);
    EXPECT_EQ(Lanes::Opposite(Direction::Left), Direction::Right);
    EXPECT_EQ(Lanes::Opposite(Direction::Right), Direction::Left);
    EXPECT_EQ(Lanes::Opposite(Direction::None), Direction::None);
    EXPECT_EQ(Lanes::DirectionOf(-0.1f), Direction::Left);
    EXPECT_EQ(Lanes::DirectionOf(0.0f), Direction::None);
    EXPECT_EQ(Lanes::DirectionOf(2.0f), Direction::Right);
    // The direction supplies the sign for an unsigned length, so 4.5 to the left becomes -4.5.
    EXPECT_EQ(Lanes::Distance(Direction::Left, 4.5f), -4.5f);
    EXPECT_EQ(Lanes::Count, 2) << "the constant as declared";
}

TEST(PlayerLaneComponent, MovesStartFromTheCurrentLane) {
    PlayerLaneComponent lane = PlayerLaneComponent::Unmoving(0);
    // A leftover distance is planted here to show that a new move starts from 0 instead of
    // inheriting it.
    lane.Distance = 1.0f;
    const PlayerLaneComponent right = PlayerLaneComponent::MoveRightFrom(lane);
    EXPECT_TRUE(right.IsMoving);
    EXPECT_FALSE(right.IsForced);
    EXPECT_EQ(right.Current, 0);
    EXPECT_EQ(right.Target, 1);
    EXPECT_EQ(right.Direction, Direction::Right);
    EXPECT_EQ(right.Distance, 0.0f);
    EXPECT_EQ(lane.Distance, 1.0f) << "the given record is left as it was";

    EXPECT_EQ(PlayerLaneComponent::MoveLeftFrom(lane).Target, -1);
    // Target 2 lies outside the bounds and is kept as it is, so whoever starts the move has to
    // check the bounds.
    const PlayerLaneComponent wall =
        PlayerLaneComponent::MoveDirectionFrom(PlayerLaneComponent::Unmoving(1), Direction::Right);
    EXPECT_EQ(wall.Target, 2) << "a move towards the wall is representable";

    // The forced move replaces one still under way: Current stays the lane that move started from,
    // and Direction stays None until an Update works it out.
    const PlayerLaneComponent forced = PlayerLaneComponent::ForcedMoveTo(right, -1);
    EXPECT_TRUE(forced.IsForced);
    EXPECT_TRUE(forced.IsMoving);
    EXPECT_EQ(forced.Current, 0);
    EXPECT_EQ(forced.Target, -1);
    EXPECT_EQ(forced.Direction, Direction::None);
}

TEST(PlayerLaneComponent, MoveOppositeTurnsBackOrStops) {
    // Turning back from a move 0 to 1 aims at the lane it started from, so Current and Target are
    // both 0 while IsMoving is true. Equal lanes therefore do not mean that the player stands
    // still.
    const PlayerLaneComponent back =
        PlayerLaneComponent::MoveOpposite(PlayerLaneComponent::MoveRightFrom(PlayerLaneComponent::Unmoving(0)));
    EXPECT_TRUE(back.IsMoving);
    EXPECT_EQ(back.Current, 0);
    EXPECT_EQ(back.Target, 0);
    EXPECT_EQ(back.Direction, Direction::Left);

    // A forced move has no direction before its first Update, so there is nothing to reverse: the
    // move stops and Target falls back to Current.
    PlayerLaneComponent noDirection = PlayerLaneComponent::ForcedMoveTo(PlayerLaneComponent::Unmoving(1), 0);
    const PlayerLaneComponent stopped = PlayerLaneComponent::MoveOpposite(noDirection);
    EXPECT_FALSE(stopped.IsMoving);
    EXPECT_EQ(stopped.Current, 1);
    EXPECT_EQ(stopped.Target, 1);

    EXPECT_FALSE(PlayerLaneComponent::MoveOpposite(PlayerLaneComponent::Unmoving(-1)).IsMoving);
}

TEST(PlayerLaneComponent, UpdateFollowsThePositionOnlyWhileMoving) {
    PlayerLaneComponent lane = PlayerLaneComponent::MoveRightFrom(PlayerLaneComponent::Unmoving(0));
    // The target centre is x = 3, so 2.25 remain and the progress is 1 - 2.25 / 3 = 0.25.
    lane.Update(0.75f);
    EXPECT_EQ(lane.Direction, Direction::Right);
    EXPECT_FLOAT_EQ(lane.Distance, 2.25f);
    EXPECT_FLOAT_EQ(lane.Progress, 0.25f);
    // Overshooting by 0.5 turns the direction round, and the progress falls again to 1 - 0.5 / 3,
    // so it measures closeness to the centre and not time.
    lane.Update(plat::Vec3(3.5f, 0.0f, 0.0f));
    EXPECT_EQ(lane.Direction, Direction::Left) << "past the centre it points back";
    EXPECT_FLOAT_EQ(lane.Progress, 1.0f - 0.5f / 3.0f);
    // From -6 the centre is 9 away; clamping that to the lane width of 3 keeps the progress at 0
    // instead of -2.
    lane.Update(-6.0f);
    EXPECT_EQ(lane.Progress, 0.0f) << "the distance is clamped to one lane";

    PlayerLaneComponent still = PlayerLaneComponent::Unmoving(0);
    still.Update(2.0f);
    EXPECT_EQ(still.Distance, 0.0f);
    EXPECT_EQ(still.Direction, Direction::None);

    // Reset takes the new current lane but leaves Target at 1, so Target has meaning only while
    // IsMoving is set.
    lane.Reset(-1);
    EXPECT_FALSE(lane.IsMoving);
    EXPECT_EQ(lane.Current, -1);
    EXPECT_EQ(lane.Target, 1) << "Reset keeps the target";
    EXPECT_EQ(lane.Direction, Direction::None);
}

}  // namespace
}  // namespace zarn::tubeway2

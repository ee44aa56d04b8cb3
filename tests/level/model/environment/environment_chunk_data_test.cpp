/*
 * Asks an environment piece for its world end after each change that can shift it. The end lies
 * _length units of 30 along the piece's forward direction, starting at its world position.
 */
#include "level/model/environment/environment_chunk_data.hpp"

#include <gtest/gtest.h>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The end is kept between asks: every move of the piece or of a parent, a turn and a new
// length must reach it.
TEST(EnvironmentChunkData, TheEndFollowsThePieceItsParentsAndItsLength) {
    plat::Engine engine;
    plat::SceneObject& root = engine.create_object("EnvironmentRoot");
    plat::SceneObject& piece = engine.create_object("Piece", &root.transform());
    EnvironmentChunkData& data = piece.add_component<EnvironmentChunkData>();
    data._length = 2;

    EXPECT_EQ(data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 60));
    EXPECT_EQ(data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 60)) << "asked again";
    piece.transform().set_position(plat::Vec3(0, 0, 300));
    EXPECT_EQ(data.EndAnchorWorldPosition(), plat::Vec3(0, 0, 360)) << "the piece moved";
    root.transform().set_position(plat::Vec3(5, 0, 0));
    EXPECT_EQ(data.EndAnchorWorldPosition(), plat::Vec3(5, 0, 360)) << "its parent moved";
    // The length is a plain field, so writing it sends no notice; the kept end has to be compared
    // with the current length when asked. Three units give 300 + 90 = 390.
    data._length = 3;
    EXPECT_EQ(data.EndAnchorWorldPosition(), plat::Vec3(5, 0, 390)) << "a new length";
    // Turned by 90 degrees, forward points along x: 5 + 90 gives 95, and z falls back to 300.
    // Rounding in the rotation calls for a tolerance.
    piece.transform().set_local_euler_angles(plat::Vec3(0, 90, 0));
    const plat::Vec3 turned = data.EndAnchorWorldPosition();
    EXPECT_NEAR(turned.x, 95.0f, 1e-3f) << "a turn points the end along the new forward";
    EXPECT_NEAR(turned.z, 300.0f, 1e-3f);
}

}  // namespace
}  // namespace zarn::tubeway2::testing

// The order a dasher's perks are shown in.
#include <gtest/gtest.h>

#include <vector>

#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The same list is checked for order, for leaving the record alone, when empty, and with an id no
// perk has.
TEST(PerkContainerSortedPerks, SortsACopyByUnlockLevelAndRefusesAnUnknownId) {
    const Gamedata::PerksCollection perks = TestPerks();
    Gamedata::Dasher dasher;
    // The refused id 0x1234 is 4660 in decimal and holds no 77, so finding 77 in the message
    // points to this tag.
    dasher.DataTag = 77;
    // Unlock levels in the fixture: power-up duration 4, secret star 3, start with board 2, magnet 1.
    dasher.Perks = {Ids::Ids_PowerUpDurationDoubler, Ids::Ids_SecretStarDoubler, Ids::Ids_StartWithBoard,
                    Ids::Ids_MagnetOnBoard};
    // Copied before the call, to compare with the record after it. The list runs from level 4 down
    // to 1, so the expected order is its exact reverse and an unsorted result fails.
    const std::vector<std::int32_t> listed = dasher.Perks;
    const std::vector<std::int32_t> expected = {Ids::Ids_MagnetOnBoard, Ids::Ids_StartWithBoard,
                                                Ids::Ids_SecretStarDoubler, Ids::Ids_PowerUpDurationDoubler};
    EXPECT_EQ(PerkContainer::GetSortedPerksForPlayer(dasher, perks), expected);
    EXPECT_EQ(dasher.Perks, listed) << "the record is not changed";

    dasher.Perks = {};
    EXPECT_TRUE(PerkContainer::GetSortedPerksForPlayer(dasher, perks).empty());

    dasher.Perks = {Ids::Ids_MagnetOnBoard, 0x1234};
    try {
        PerkContainer::GetSortedPerksForPlayer(dasher, perks);
        // Reached only when the call returns normally.
        ADD_FAILURE() << "an unknown perk id is refused";
    } catch (const plat::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("77"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing

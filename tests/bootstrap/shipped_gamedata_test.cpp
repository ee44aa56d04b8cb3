// The shipped gamedata as the game loads it, through the real client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "backend/model/citadel/gamedata_origin.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/shipped_citadel.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

namespace fs = std::filesystem;
using common::DataTags;

// The path points into the source tree, so the tests read the package as it is checked in. Tests
// that change files work on a copy.
const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";

TEST(ShippedGamedata, ReadsOnAPoolThreadAndCoversWhatTheGameNeeds) {
    plat::testing::EngineHarness harness;
    auto service = zarn::testing::ShippedCitadel(kPackage, harness.persistent_path());
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id readOn;
    // A coroutine lambda reaches its captures through the lambda object, so this is a named local
    // that lives until the task is done. A temporary could be gone by the time the body resumes.
    auto read = [&]() -> plat::async::Task<std::pair<citadel::GamedataWithMetaInformation, Gamedata::Collection>> {
        readOn = std::this_thread::get_id();
        citadel::GamedataWithMetaInformation loaded = co_await service->LoadGamedataWithMetaInformation({});
        // The objects are moved out before the rest of the result is handed on, so the caller may
        // read the origin and the set from it but must take the gamedata from the collection.
        Gamedata::Collection collection = Gamedata::Collection::FromGamedataObjects(std::move(loaded.Objects));
        co_return std::make_pair(std::move(loaded), std::move(collection));
    };
    auto task = plat::async::run(read);
    ASSERT_TRUE(harness.complete(task));
    ASSERT_TRUE(task.is_succeeded()) << plat::message_of(task.exception());
    const auto& [loaded, collection] = task.result();
    // The thread id is written inside the task and read only after the task has completed, so the
    // two accesses cannot overlap.
    EXPECT_NE(readOn, main);
    EXPECT_EQ(loaded.Origin, citadel::GamedataOrigin::Static);

    const plat::Bytes manifest = plat::PackageFiles(kPackage).read_all_bytes("citadel/gamedata/manifest.json");
    // The key is worked out again from the raw bytes of the manifest, so even a change of white
    // space in that file gives the set another key.
    EXPECT_EQ(loaded.Set.Identifier.Key, plat::sys::hex_lower(plat::sys::sha1(manifest)))
        << "the set's key is its manifest's SHA-1";
    EXPECT_FALSE(loaded.Set.Manifest.Version.empty());

    // Every dasher has its own token currency, level steps from 1 in order and a ladder.
    const std::set<std::int32_t> expected{DataTags::Character::Dasher04, DataTags::Character::Dasher12,
                                          DataTags::Character::Dasher03, DataTags::Character::Dasher11};
    std::set<std::int32_t> seen;
    for (const Gamedata::Dasher& dasher : collection.Dashers.Dashers) {
        seen.insert(dasher.DataTag);
        // Index 0 must hold level 1, index 1 level 2 and so on. A gap, a repeated level or a wrong
        // order fails at the step where it begins.
        for (std::size_t i = 0; i < dasher.DasherUpgradeSteps.size(); ++i)
            EXPECT_EQ(dasher.DasherUpgradeSteps[i].Level, static_cast<std::int32_t>(i) + 1) << dasher.DataTag;
        EXPECT_FALSE(dasher.DasherUpgradeSteps.empty());
        EXPECT_FALSE(Gamedata::LadderCollectionHelper::GetLadderOrDefault(collection.Ladders, dasher.DataTag)
                         .DasherLadderSteps.empty());
    }
    // Sets compare without regard to order, so this finds a dasher that is missing or not
    // expected. The place of the default dasher in the list is checked on its own below.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(collection.Dashers.Dashers.front().DataTag, DataTags::Character::Dasher04._id) << "the default first";
    const auto& p = collection.Perks;
    EXPECT_TRUE(p.MagnetOnBoard && p.BoardChargeForCoin && p.StartWithBoard && p.BoardChargeWithPowerup &&
                p.PowerUpDurationDoubler && p.RandomPowerUp && p.SecretStarDoubler && p.BoardMultiplierIncrease &&
                p.GainBoardEnergy)
        << "every perk kind is tuned";
    EXPECT_GT(collection.MysteryBox.Cost, 0);
    EXPECT_FALSE(collection.Countries.Countries.empty());
}

TEST(ShippedGamedata, AnAlteredOrMissingObjectNeverReachesTheGame) {
    plat::testing::EngineHarness harness;
    zarn::testing::TempFolder package;
    // The files are altered and removed below, so this happens in a temporary copy and the
    // checked-in package stays as it is.
    fs::copy(kPackage / "citadel", package.path() / "citadel", fs::copy_options::recursive);
    const fs::path perks = package.path() / "citadel" / "gamedata" / "perks.json";
    // The altered case has to come first, because the missing case removes the file. In the other
    // order, opening it to append would create a new file holding a single space.
    for (const bool altered : {true, false}) {
        SCOPED_TRACE(altered ? "altered" : "missing");
        // A trailing space leaves JSON as valid as it was, so the load has to fail over the
        // changed bytes and not over a parse error. The temporary stream closes at the end of the
        // statement, before the load starts.
        if (altered) std::ofstream(perks, std::ios::app) << " ";
        else fs::remove(perks);
        auto load = zarn::testing::ShippedCitadel(package.path(), harness.persistent_path())
                        ->LoadGamedataWithMetaInformation({});
        ASSERT_TRUE(harness.complete(load));
        ASSERT_TRUE(load.is_faulted());
        // The message has to name the object, so that a failed load can be traced to its file.
        EXPECT_NE(plat::message_of(load.exception()).find("perks"), std::string::npos)
            << plat::message_of(load.exception());
    }
}

TEST(ShippedGamedata, AManifestThatIsNotJsonFailsTheLoad) {
    plat::testing::EngineHarness harness;
    zarn::testing::TempFolder package;
    fs::create_directories(package.path() / "citadel" / "gamedata");
    // The brackets are balanced, so it is the depth that fails here: 300 arrays inside one object
    // make 301 levels, above the limit of 256. The load must end in a fault with a clear message.
    std::ofstream(package.path() / "citadel" / "gamedata" / "manifest.json")
        << R"({"unknownMember":)" << std::string(300, '[') << std::string(300, ']') << "}";
    auto load =
        zarn::testing::ShippedCitadel(package.path(), harness.persistent_path())->LoadGamedataWithMetaInformation({});
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.is_faulted());
    EXPECT_NE(plat::message_of(load.exception()).find("nested deeper than 256 levels"), std::string::npos)
        << plat::message_of(load.exception());
}

}  // namespace
}  // namespace zarn::tubeway2

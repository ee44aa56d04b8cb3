#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "bootstrap/shipped_gamedata_citadel_service.hpp"
#include "core/json/parse_exception.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

namespace fs = std::filesystem;
using common::DataTags;

const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";

TEST(ShippedGamedata, ReadsOnAPoolThreadAndCoversWhatTheGameNeeds) {
    plat::testing::EngineHarness harness;
    const ShippedGamedataCitadelService service{plat::PackageFiles(kPackage)};
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id readOn;
    auto read = [&] {
        readOn = std::this_thread::get_id();
        citadel::GamedataWithMetaInformation loaded = service.Load();
        return std::make_pair(loaded.Set, Gamedata::Collection::FromGamedataObjects(std::move(loaded.Objects)));
    };
    auto task = plat::async::run(read);
    ASSERT_TRUE(harness.complete(task));
    const auto& [set, collection] = task.result();
    EXPECT_NE(readOn, main);

    const plat::Bytes manifest = plat::PackageFiles(kPackage).read_all_bytes("citadel/gamedata/manifest.json");
    EXPECT_EQ(set.Identifier.Key, plat::sys::hex_lower(plat::sys::sha1(manifest)))
        << "the set's key is its manifest's SHA-1";
    EXPECT_FALSE(set.Manifest.Version.empty());

    // Every dasher has its own token currency, level steps from 1 in order and a ladder.
    const std::set<std::int32_t> expected{DataTags::Character::Dasher04, DataTags::Character::Dasher12,
                                          DataTags::Character::Dasher03, DataTags::Character::Dasher11};
    std::set<std::int32_t> seen;
    for (const Gamedata::Dasher& dasher : collection.Dashers.Dashers) {
        seen.insert(dasher.DataTag);
        for (std::size_t i = 0; i < dasher.DasherUpgradeSteps.size(); ++i)
            EXPECT_EQ(dasher.DasherUpgradeSteps[i].Level, static_cast<std::int32_t>(i) + 1) << dasher.DataTag;
        EXPECT_FALSE(dasher.DasherUpgradeSteps.empty());
        EXPECT_FALSE(Gamedata::LadderCollectionHelper::GetLadderOrDefault(collection.Ladders, dasher.DataTag)
                         .DasherLadderSteps.empty());
    }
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

TEST(ShippedGamedata, AnObjectWhoseHashDoesNotMatchFailsNamingIt) {
    zarn::testing::TempFolder package;
    fs::copy(kPackage / "citadel", package.path() / "citadel", fs::copy_options::recursive);
    std::ofstream(package.path() / "citadel" / "gamedata" / "perks.json", std::ios::app) << " ";
    const ShippedGamedataCitadelService service{plat::PackageFiles(package.path())};
    try {
        (void)service.Load();
        ADD_FAILURE() << "no error";
    } catch (const plat::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("hash mismatch at path: perks.json"), std::string::npos) << e.what();
    }

    fs::remove(package.path() / "citadel" / "gamedata" / "perks.json");
    EXPECT_THROW((void)service.Load(), plat::IOException);
    const ShippedGamedataCitadelService none{std::nullopt};
    EXPECT_THROW((void)none.Load(), plat::IOException);
}

TEST(ShippedGamedata, AManifestThatIsNotJsonFailsNamingIt) {
    zarn::testing::TempFolder package;
    fs::create_directories(package.path() / "citadel" / "gamedata");
    std::ofstream(package.path() / "citadel" / "gamedata" / "manifest.json")
        << R"({"unknownMember":)" << std::string(300, '[') << std::string(300, ']') << "}";
    const ShippedGamedataCitadelService service{plat::PackageFiles(package.path())};
    try {
        (void)service.Load();
        ADD_FAILURE() << "no error";
    } catch (const common::ParseException& e) {
        EXPECT_NE(std::string(e.what()).find("Built-in gamedata manifest citadel/gamedata/manifest.json: Invalid JSON"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("nested deeper than 256 levels"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace zarn::tubeway2

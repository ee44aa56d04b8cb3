/*
 * Tests DataTag, a 32-bit id wrapped in a type, and the tables of named tags built on it. Ids are
 * listed as unsigned hex but stored signed, so the casts here convert between the two forms. The
 * last test reads the list file and compares it entry by entry with AllDataTags, which keeps table
 * and list from drifting apart.
 */
#include "core/tags/data_tag.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "platform/base/format.hpp"

namespace zarn::common {
namespace {

TEST(DataTag, ComparesByIdIncludingNegativeIds) {
    // The top bit is set, so the signed value is negative: 3661530067 - 4294967296 = -633437229.
    const DataTag coin(static_cast<std::int32_t>(0xda3e83d3u));
    EXPECT_EQ(coin, DataTag(-633437229));
    EXPECT_EQ(coin, -633437229);
    EXPECT_NE(coin, DataTag(1));
    EXPECT_TRUE(coin.Equals(DataTags::Currencies::Coin));
    const std::int32_t id = coin;
    EXPECT_EQ(id, -633437229);
    EXPECT_EQ(coin.GetHashCode(), -633437229);
    EXPECT_EQ(DataTag(), DataTag(0)) << "id 0 is the default tag";
}

// Exclusive or makes the order of the operands irrelevant, makes equal tags cancel to 0, and lets
// a second use of the same tag undo the first. A composite with itself is therefore the default
// tag.
TEST(DataTag, CompositeIsAnExclusiveOr) {
    const DataTag token = DataTags::Currencies::DasherToken;
    const DataTag dasher = DataTags::Character::Dasher03;
    EXPECT_EQ(DataTag::Composite(token, token), DataTag(0));
    EXPECT_EQ(DataTag::Composite(token, dasher), DataTag::Composite(dasher, token));
    EXPECT_EQ(DataTag::Composite(DataTag::Composite(token, dasher), dasher), token);
}

TEST(DataTag, PrintsItsIdAsASignedNumber) {
    EXPECT_EQ(DataTags::Currencies::Coin.ToString(), "DataTag(-633437229)");
    EXPECT_EQ(DataTag(42).ToString(), "DataTag(42)");
    EXPECT_EQ(plat::format("{0}", DataTag(-1)), "DataTag(-1)");
}

TEST(DataTag, KeysHashMaps) {
    std::unordered_map<DataTag, int> wallet;
    wallet[DataTags::Currencies::Coin] = 100;
    wallet[DataTags::Currencies::Key] = 2;
    // The key is built anew from the number, so the lookup has to work by id and not by which
    // constant was used to store the entry.
    EXPECT_EQ(wallet.at(DataTag(static_cast<std::int32_t>(0xda3e83d3u))), 100);
}

TEST(DataTags, NamedIdsMatchTheirListedValues) {
    struct Case {
        DataTag tag;
        std::uint32_t id;
    };
    const Case cases[] = {
        {DataTags::Default::Player_Animator, 0x2d476bbu},
        {DataTags::Themed::CustomChunks_BreatherChunk, 0xe8f3c704u},
        {DataTags::Themed::Tutorial_UpTriggerLoopable, 0xddcf5903u},
        {DataTags::Camera::Shake_Stomp, 0x6ff4ec9u},
        {DataTags::Vfx::VfxDeathBlur, 0xda6ed8cdu},
        {DataTags::Character::Dasher01, 0x42c7421cu},
        {DataTags::Character::Dasher12, 0x632319acu},
        {DataTags::Perks::Ids_RandomPowerUp, 0xde6ebbaau},
        {DataTags::Screens::DasherUnlockReward, 0x5fca9eb5u},
        {DataTags::Currencies::DasherUnlock, 0x59f5811eu},
    };
    // The cast matches the stored form: ids from 0x80000000 up, such as 0xe8f3c704, become
    // negative.
    for (const Case& c : cases) EXPECT_EQ(c.tag, static_cast<std::int32_t>(c.id)) << std::hex << c.id;
}

TEST(DataTags, TheTableHoldsEveryIdOfTheList) {
    // The path comes from a macro that the build must define; the assertion prints it if the file
    // can't be opened.
    std::ifstream list(ZARN_DATA_TAGS_FILE);
    ASSERT_TRUE(list) << ZARN_DATA_TAGS_FILE;
    const std::regex group(R"(^\[(\w+) (\d+)\]$)");
    const std::regex entry(R"(^(\w+) (0x[0-9a-f]+)$)");
    std::string line, ns;
    std::vector<std::tuple<std::string, std::string, std::int32_t>> listed;
    while (std::getline(list, line)) {
        std::smatch m;
        // A group line sets the namespace for the entries after it, so the order of lines matters.
        // Lines that match neither pattern are passed over.
        if (std::regex_match(line, m, group)) ns = m[1];
        else if (std::regex_match(line, m, entry))
            listed.emplace_back(ns, m[1], static_cast<std::int32_t>(std::stoul(m[2], nullptr, 16)));
    }
    // The fixed count catches lines the patterns fail to match, and the equal sizes checked next
    // make indexing both lists in the loop valid.
    ASSERT_EQ(listed.size(), 295u);
    ASSERT_EQ(AllDataTags.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto& [lns, name, id] = listed[i];
        EXPECT_EQ(enum_name(AllDataTags[i].Namespace), lns) << name;
        EXPECT_EQ(AllDataTags[i].Name, name);
        EXPECT_EQ(AllDataTags[i].Tag, id) << name;
    }
}

}  // namespace
}  // namespace zarn::common

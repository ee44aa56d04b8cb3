/*
 * Pins down the JSON form of an optional LanguageManifest in both directions: the exact text
 * written, and the inputs the reader accepts or rejects. The tests go through LocalizationJson as
 * strings, bytes and a stream.
 */
#include "localization/model/language_manifest.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/json/parse_exception.hpp"
#include "localization/json/localization_json.hpp"
#include "platform/base/stream.hpp"

namespace zarn::localization {
namespace {

using Manifest = std::optional<LanguageManifest>;

TEST(LanguageManifestFormatter, WritesExactlyTheTwoMembersInOrder) {
    LanguageManifest full;
    full.OriginalHash = "abc";
    // The map sorts its keys, so "ar" is written before "en" although "en" is listed first.
    full.LanguageCodeToHash = std::map<std::string, std::string>{{"en", "1"}, {"ar", "2"}};
    EXPECT_EQ(LocalizationJson::Serialize(Manifest(full)),
              R"({"OriginalHash":"abc","LanguageCodeToHash":{"ar":"2","en":"1"}})");
    // Unset members are written as null, not left out; an absent manifest, below, is a bare null.
    EXPECT_EQ(LocalizationJson::Serialize(Manifest(LanguageManifest{})),
              R"({"OriginalHash":null,"LanguageCodeToHash":null})");
    EXPECT_EQ(LocalizationJson::Serialize(Manifest()), "null");

    plat::MemoryStream stream;
    LocalizationJson::Serialize(Manifest(full), stream);
    EXPECT_EQ(stream.position(), 0) << "the stream is handed back at its start";
    // This read works without a seek because Serialize left the position at 0.
    EXPECT_EQ(LocalizationJson::Deserialize<Manifest>(stream)->OriginalHash, "abc");
    EXPECT_EQ(LocalizationJson::SerializeToBytes(Manifest()), (plat::Bytes{'n', 'u', 'l', 'l'}));
}

TEST(LanguageManifestFormatter, ReadsMembersInAnyOrderAndSkipsOthers) {
    // The unknown "Version" value nests an object, an array and a null, so the reader has to skip
    // it whole to reach OriginalHash after it.
    const Manifest read = LocalizationJson::Deserialize<Manifest>(
        R"({"LanguageCodeToHash": {"ru": "r"}, "Version": {"deep": [1, 2, {"x": null}]}, "OriginalHash": "o"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->OriginalHash, "o");
    EXPECT_EQ(read->LanguageCodeToHash, (std::map<std::string, std::string>{{"ru", "r"}}));

    // An empty object still gives a manifest, with both members unset, while null gives none.
    const Manifest empty = LocalizationJson::Deserialize<Manifest>("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->OriginalHash);
    EXPECT_FALSE(empty->LanguageCodeToHash);
    EXPECT_FALSE(LocalizationJson::Deserialize<Manifest>(" null "));

    // In turn: an array instead of an object, a number as the hash, a number as a map value, and a
    // second value after the first.
    for (const char* bad : {"[]", R"({"OriginalHash": 5})", R"({"LanguageCodeToHash": {"en": 1}})", "{} {}"}) {
        EXPECT_THROW((void)LocalizationJson::Deserialize<Manifest>(bad), common::ParseException) << bad;
    }
}

}  // namespace
}  // namespace zarn::localization

/*
 * Pins down the value semantics of the client and gamedata identifiers: when two are equal, when
 * one counts as empty or as a variant, and how they print. These are plain values built in place,
 * so no service, files or runtime take part.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/client_identifier.hpp"
#include "backend/model/citadel/gamedata_identifier.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/gamedata_object_identifier.hpp"
#include "backend/model/citadel/gamedata_reference.hpp"

namespace zarn::citadel {
namespace {

TEST(CitadelIdentifiers, OnlyAVariantOtherThanDefaultMakesAVariantIdentifier) {
    const ClientIdentifier plain("dasher", "1.0", "android", "s3cret", "default");
    EXPECT_FALSE(plain.IsVariant());
    EXPECT_FALSE(ClientIdentifier().IsVariant()) << "a new identifier asks for the default variant";

    // The comparison with default is exact: a capital letter or an empty text already makes a
    // variant.
    for (const char* variant : {"blue", "Default", ""}) {
        const ClientIdentifier varied = plain.WithVariant(variant);
        EXPECT_TRUE(varied.IsVariant()) << '"' << variant << '"';
        EXPECT_EQ(varied.Variant, variant);
        EXPECT_EQ(varied.Secret, "s3cret");
        EXPECT_NE(varied, plain);
        EXPECT_EQ(varied.WithoutVariant(), plain) << "the round trip gives the first identifier back";
    }
}

TEST(CitadelIdentifiers, AbsentAndEmptyGamedataIdentifiersAreNullOrEmpty) {
    const GamedataIdentifier empty = GamedataIdentifier::Empty();
    // One filled field is enough to be non-empty; only when both are empty, or the pointer is
    // null, does the check hold.
    const GamedataIdentifier onlyGame{"dasher", ""};
    const GamedataIdentifier onlyKey{"", "main"};
    EXPECT_TRUE(GamedataIdentifier::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(GamedataIdentifier::IsNullOrEmpty(&empty));
    EXPECT_FALSE(GamedataIdentifier::IsNullOrEmpty(&onlyGame));
    EXPECT_FALSE(GamedataIdentifier::IsNullOrEmpty(&onlyKey));
    // Joining dash and er builds a separate string at run time, so equality has to compare the
    // text itself.
    EXPECT_EQ((GamedataIdentifier{"dasher", "main"}), (GamedataIdentifier{std::string("dash") + "er", "main"}))
        << "equal game and key are equal whatever their origin";
}

TEST(CitadelIdentifiers, TextFormsNameTheRecordWithoutTheSecret) {
    const ClientIdentifier client("g", "1.0", "android", "s3cret", "default");
    struct Case {
        std::string text;
        std::string expected;
    };
    // The date prints month first: 2024, 5, 6 becomes 05/06/2024. The object identifier prints
    // only file name and hash, leaving out game, set and object name.
    const Case cases[] = {
        {client.ToString(), "g/1.0/android (default)"},
        {client.WithVariant("blue").ToString(), "g/1.0/android (blue)"},
        {GamedataObjectIdentifier("g", "set", "dashers", "dashers.json", "hash").ToString(), "dashers.json@hash"},
        {GamedataIdentifier{"game", "key"}.ToString(), "game/key"},
        {ClientExperiment("e", "v").ToString(), "e/v"},
        {GamedataManifestObject{"file", "key"}.ToString(), "file/key"},
        {GamedataReference{"r", "3", "main", plat::DateTime::from_parts(2024, 5, 6, 7, 8, 9)}.ToString(),
         "r main/3 (05/06/2024 07:08:09)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    EXPECT_EQ(client.ToString().find("s3cret"), std::string::npos);
}

TEST(CitadelIdentifiers, AnObjectIdentifierTakesGameAndSetFromItsSet) {
    const GamedataIdentifier set{"dasher", "0123456789abcdef0123456789abcdef01234567"};
    const GamedataObjectIdentifier object(set, "perks", "perks.json", "abc");
    EXPECT_EQ(object, GamedataObjectIdentifier("dasher", set.Key, "perks", "perks.json", "abc"));
    // Only the last letter of the hash differs, which shows that equality takes in the hash as
    // well as the names.
    EXPECT_NE(object, GamedataObjectIdentifier("dasher", set.Key, "perks", "perks.json", "abd"));
}

}  // namespace
}  // namespace zarn::citadel

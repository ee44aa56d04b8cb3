/*
 * Checks how CitadelJson turns documents into records and back: key order, missing and null
 * values, enumerations, validity and malformed text. Reread chains both directions, and the
 * Document constants wrap it per record type so that one table can cover them all. Reading has
 * three outcomes that the tests keep apart: a record, which may still fail IsValid; no record, for
 * a JSON null; and a ParsingException for text that does not fit the type.
 */
#include "backend/model/citadel/citadel_json.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/client_manifest.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/gamedata_reference.hpp"
#include "backend/model/citadel/pinned_gamedata.hpp"
#include "citadel_fixtures.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::citadel {
namespace {

using testing::Fixture;
const std::string kKey = "0123456789abcdef0123456789abcdef01234567";

// Reads a document as T and writes it again: what a reader kept of it, in the written form.
template <class T>
std::string Reread(std::string_view text) {
    // The result is passed on without unwrapping, so a document that reads as absent is written as
    // null instead of being dereferenced.
    return CitadelJson::Serialize(CitadelJson::Deserialize<T>(text));
}

// Hides the record type behind a function from text to text, which lets cases for different types
// share one array; the name only serves failure messages.
struct Document {
    const char* name;
    std::function<std::string(std::string_view)> reread;
};
const Document kClientManifest{"ClientManifest", &Reread<ClientManifest>};
const Document kContentVersion{"ContentVersion", &Reread<ContentVersion>};
const Document kExperiment{"ClientExperiment", &Reread<ClientExperiment>};
const Document kManifest{"GamedataManifest", &Reread<GamedataManifest>};
const Document kManifestObject{"GamedataManifestObject", &Reread<GamedataManifestObject>};
const Document kReference{"GamedataReference", &Reread<GamedataReference>};
const Document kIndex{"GamedataReferenceIndex", &Reread<GamedataReferenceIndex>};
const Document kPinned{"PinnedGamedata", &Reread<PinnedGamedata>};

TEST(CitadelJson, EveryDocumentWritesEveryKeyInOrderAndReadsKeysInAnyOrder) {
    struct Case {
        Document document;
        std::string text;     // keys shuffled, unknown keys with nested values, some keys missing
        std::string written;  // every key, in order; empty texts and absent records as null
    };
    // Absent texts come out as null, but ClientExperiment fills a missing experiment with default.
    // A missing date becomes the first of January of year 1. Keys match by exact case, so
    // references in lower case is skipped like an unknown key and the index stays empty.
    const Case cases[] = {
        {kClientManifest,
         R"({"metadata":{"terms_url":"t"},"extra":{"a":[1,{"b":null}]},"platform":"android","lifecycle":"production",
             "addressables":[{"contentTag":"c","x":[[]],"buildIdentifier":"b"}],"game":"dasher","secret":"s",
             "version":"1.0","services":{"meta-prod":"https://m"}})",
         R"({"game":"dasher","secret":"s","version":"1.0","platform":"android","lifecycle":"production",)"
         R"("gamedata":null,"addressables":[{"buildIdentifier":"b","contentTag":"c"}],)"
         R"("services":{"meta-prod":"https://m"},"metadata":{"terms_url":"t"}})"},
        {kContentVersion, R"({"contentTag":"c"})", R"({"buildIdentifier":null,"contentTag":"c"})"},
        {kExperiment, R"({"variant":"blue","more":{}})", R"({"experiment":"default","variant":"blue"})"},
        {kManifest,
         R"({"objects":{"a":{"key":"k","filename":"a.json","size":[1,2]}},"experiment":"e","game":"dasher",
             "version":"1","unknown":[{"x":{"y":[]}}]})",
         R"({"game":"dasher","spec":null,"version":"1","variant":null,"experiment":"e",)"
         R"("objects":{"a":{"filename":"a.json","key":"k"}}})"},
        {kManifestObject, R"({"key":"k"})", R"({"filename":null,"key":"k"})"},
        {kReference, R"({"lastModified":"2024-05-06T07:08:09Z","branch":"main","reference":"r"})",
         R"({"reference":"r","version":null,"branch":"main","lastModified":"2024-05-06T07:08:09Z"})"},
        {kReference, R"({})",
         R"({"reference":null,"version":null,"branch":null,"lastModified":"0001-01-01T00:00:00Z"})"},
        {kIndex, R"({"skip":1,"References":[{"reference":"r"}]})",
         R"({"References":[{"reference":"r","version":null,"branch":null,"lastModified":"0001-01-01T00:00:00Z"}]})"},
        {kIndex, R"({"references":[{"reference":"r"}]})", R"({"References":[]})"},
        {kPinned,
         R"({"experiment":{"variant":"default","experiment":"default"},"key":")" + kKey + R"(","version":"1.2.3"})",
         R"({"version":"1.2.3","key":")" + kKey + R"(","experiment":{"experiment":"default","variant":"default"}})"},
        {kPinned, R"({"version":"1.2.3","key":")" + kKey + R"("})",
         R"({"version":"1.2.3","key":")" + kKey + R"(","experiment":null})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.document.reread(c.text), c.written) << c.document.name << ": " << c.text;
        // The written form must be a fixed point: null read back for a text gives empty again, and
        // that is written as null again.
        EXPECT_EQ(c.document.reread(c.written), c.written) << c.document.name << " reads back what it writes";
    }
}

TEST(CitadelJson, TheDefaultExperimentAndAPinWriteTheirKeysInOrder) {
    EXPECT_EQ(CitadelJson::Serialize(ClientExperiment::Default()), R"({"experiment":"default","variant":"default"})");
    EXPECT_EQ(
        CitadelJson::Serialize(PinnedGamedata{"1.2.3", kKey, ClientExperiment::Default()}),
        R"({"version":"1.2.3","key":")" + kKey + R"(","experiment":{"experiment":"default","variant":"default"}})");
    const auto withoutExperiment =
        CitadelJson::Deserialize<PinnedGamedata>(R"({"version":"1.2.3","key":")" + kKey + R"("})");
    ASSERT_TRUE(withoutExperiment);
    EXPECT_FALSE(withoutExperiment->Experiment) << "a pin read without \"experiment\" has none";
}

TEST(CitadelJson, EnumerationsReadByNameOrByTheNumberOfAMember) {
    struct Case {
        std::string lifecycle;
        ManifestLifecycle expected;
    };
    // Name and number lead to the same member, as with production and 5. The numbers are part of
    // the format, so renumbering the enumeration would change what such documents mean.
    const Case cases[] = {
        {R"("production")", ManifestLifecycle::production},
        {"5", ManifestLifecycle::production},
        {"0", ManifestLifecycle::unknown},
        {R"("retired")", ManifestLifecycle::retired},
        {"8", ManifestLifecycle::retired},
    };
    for (const Case& c : cases) {
        const auto manifest = CitadelJson::Deserialize<ClientManifest>(R"({"lifecycle":)" + c.lifecycle + "}");
        ASSERT_TRUE(manifest) << c.lifecycle;
        EXPECT_EQ(manifest->Lifecycle, c.expected) << c.lifecycle;
    }
    EXPECT_NE(CitadelJson::Serialize(ClientManifest{}).find(R"("lifecycle":"unknown")"), std::string::npos)
        << "written by name";
}

TEST(CitadelJson, TheClientManifestIsValidWithItsFourIdentityTextsAndAKnownLifecycle) {
    // Reading succeeds with every key missing; it is IsValid, and not the reader, that turns such
    // a manifest down.
    const auto empty = CitadelJson::Deserialize<ClientManifest>(Fixture("manifest_empty.json"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, ClientManifest{}) << "\"{}\" reads as empty texts, unknown, no addressables, empty maps";
    EXPECT_FALSE(empty->IsValid());

    const auto shipped = CitadelJson::Deserialize<ClientManifest>(Fixture("client_manifest.json"));
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->IsValid());
    EXPECT_EQ(shipped->Gamedata, "main");
    // Filled from the JSON key addressables, whose name differs from the field's.
    EXPECT_EQ(shipped->ContentVersions, (std::vector<ContentVersion>{{"b1", "t1"}}));
    EXPECT_EQ(shipped->Services.at("meta-prod"), "https://127.0.0.1:9/meta");

    struct Case {
        const char* change;
        std::function<void(ClientManifest&)> apply;
    };
    const Case invalid[] = {
        {"lifecycle missing", [](ClientManifest& m) { m.Lifecycle = ManifestLifecycle::unknown; }},
        {"no game", [](ClientManifest& m) { m.Game.clear(); }},
        {"no secret", [](ClientManifest& m) { m.Secret.clear(); }},
        {"no version", [](ClientManifest& m) { m.Version.clear(); }},
        {"no platform", [](ClientManifest& m) { m.Platform.clear(); }},
    };
    for (const Case& c : invalid) {
        // Each case spoils a fresh copy of the valid manifest in one place, so each field is shown
        // to be required on its own.
        ClientManifest changed = *shipped;
        c.apply(changed);
        EXPECT_FALSE(changed.IsValid()) << c.change;
    }
    std::string withoutLifecycle = Fixture("client_manifest.json");
    const std::string lifecycle = R"("lifecycle": "production",)";
    // The removed text includes its comma, so the rest stays well-formed JSON. The fixture must
    // hold exactly this spelling and spacing: if find returned npos, replace would throw
    // std::out_of_range.
    withoutLifecycle.replace(withoutLifecycle.find(lifecycle), lifecycle.size(), "");
    EXPECT_FALSE(CitadelJson::Deserialize<ClientManifest>(withoutLifecycle)->IsValid());
}

TEST(CitadelJson, TheManifestVariantFallsBackToTheExperiment) {
    struct Case {
        const char* text;
        const char* variant;
    };
    // Empty, null and missing variants are treated alike: each gives way to the experiment, and
    // with that empty too the result is an empty text and not null.
    const Case cases[] = {
        {R"({"variant":"blue","experiment":"colours"})", "blue"},
        {R"({"variant":"","experiment":"colours"})", "colours"},
        {R"({"variant":null,"experiment":"colours"})", "colours"},
        {R"({"experiment":"colours"})", "colours"},
        {R"({"variant":"","experiment":""})", ""},
        {R"({})", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CitadelJson::Deserialize<GamedataManifest>(c.text)->Variant(), c.variant) << c.text;
    EXPECT_FALSE(CitadelJson::Deserialize<GamedataManifest>(R"({"game":"dasher"})")->IsValid());
    EXPECT_TRUE(CitadelJson::Deserialize<GamedataManifest>(R"({"game":"dasher","version":"1"})")->IsValid());
}

TEST(CitadelJson, NullWhereARecordStandsReadsAsAbsentAndNeverCrashes) {
    EXPECT_FALSE(CitadelJson::Deserialize<ClientManifest>("null"));
    EXPECT_FALSE(CitadelJson::Deserialize<GamedataManifest>(" null "));
    // The three bytes before null are a UTF-8 byte order mark, which the reader skips, as it does
    // the white space above.
    EXPECT_FALSE(CitadelJson::Deserialize<PinnedGamedata>("\xEF\xBB\xBFnull"));
    EXPECT_EQ(CitadelJson::Serialize(std::optional<PinnedGamedata>()), "null");

    // A null entry keeps its name in the map and becomes a record of empty texts, so a lookup by
    // name finds it instead of throwing.
    const auto manifest =
        CitadelJson::Deserialize<GamedataManifest>(R"({"game":"dasher","objects":{"a":null,"b":{"key":null}}})");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Objects.at("a"), GamedataManifestObject{}) << "an absent entry has empty texts";
    EXPECT_EQ(manifest->Objects.at("b"), GamedataManifestObject{});

    const auto pinned = CitadelJson::Deserialize<PinnedGamedata>(R"({"version":null,"key":"k","experiment":null})");
    ASSERT_TRUE(pinned);
    EXPECT_EQ(*pinned, (PinnedGamedata{"", "k", std::nullopt}));

    // The null element keeps its place in the list, giving two versions of which the first is
    // empty; a null map reads as an empty one, and a null value keeps its key with an empty text.
    const auto client = CitadelJson::Deserialize<ClientManifest>(
        R"({"addressables":[null,{"buildIdentifier":"b"}],"services":null,"metadata":{"k":null}})");
    ASSERT_TRUE(client);
    EXPECT_EQ(client->ContentVersions, (std::vector<ContentVersion>{{}, {"b", ""}}));
    EXPECT_TRUE(client->Services.empty());
    EXPECT_EQ(client->Metadata.at("k"), "");
}

TEST(CitadelJson, MalformedTextFailsWithParsingExceptionCarryingTheParsersMessage) {
    // Strictness shows best beside what is accepted: 5 is production but 5.5 and 42 are no
    // members, and null is fine for a text but not for the lifecycle. Empty input fails too,
    // unlike the text null, which reads as absent.
    const std::string cases[] = {
        "{",
        "",
        R"({"game":})",
        R"({"game":"dasher",})",
        R"({"game":"dasher"} trailing)",
        R"([])",
        R"({"game":5})",
        R"({"lifecycle":"released"})",
        R"({"lifecycle":42})",
        R"({"lifecycle":5.5})",
        R"({"lifecycle":null})",
        R"({"addressables":{}})",
        Fixture("client_manifest_invalid_lifecycle.json"),
        Fixture("truncated_object.json"),
    };
    for (const std::string& text : cases) {
        // Caught by hand instead of with EXPECT_THROW because the exception itself is examined
        // below. Reaching ADD_FAILURE means the text was read.
        try {
            (void)CitadelJson::Deserialize<ClientManifest>(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const ParsingException& e) {
            // Asserted before use, since the next two checks look into the inner exception; a
            // failure here ends the test, leaving later texts untried.
            ASSERT_TRUE(e.inner()) << text;
            EXPECT_EQ(plat::type_name_of(e.inner()), "plat::sys::JsonSyntaxError") << text;
            EXPECT_EQ(e.message(), plat::message_of(e.inner())) << text;
        }
    }
    // A date that cannot be read fails the whole document, where a missing one merely takes the
    // default.
    EXPECT_THROW((void)CitadelJson::Deserialize<GamedataReference>(R"({"lastModified":"yesterday"})"),
                 ParsingException);
    EXPECT_THROW((void)CitadelJson::Deserialize<GamedataManifest>(R"({"objects":[]})"), ParsingException);
}

}  // namespace
}  // namespace zarn::citadel

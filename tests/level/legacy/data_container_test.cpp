/*
 * Checks the container that keeps one record per kind and id, along with its text form, its owner,
 * the tag type and the hash helper. Get makes a missing record and Find only looks, so the tests
 * use Find wherever absence matters. Reading a document merges it into the records already there,
 * and a document that cannot be read changes nothing. TearDown empties a container, which can then
 * be filled again.
 */
#include "level/legacy/data/data_container.hpp"

#include <gtest/gtest.h>

#include <string>

#include "legacy_fixture.hpp"
#include "level/legacy/actors/actor_group.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/data/json_serialization_utility.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::gamecore::testing {
namespace {

class DataContainerTest : public LegacyTest {
public:
    // Qualified because inside this namespace the plain name DataContainer means the test group
    // declared below. Tests that need another container must qualify it too.
    gamecore::DataContainer data;
};
// The group takes the name of the class it tests.
using DataContainer = DataContainerTest;

TEST_F(DataContainer, GetMakesOneRecordPerKindAndIdWithItsDefault) {
    IntData& seven = data.Get<IntData>(7);
    EXPECT_EQ(seven.Value, 0);
    seven.Value = 3;
    EXPECT_EQ(&data.Get<IntData>(7), &seven) << "the second call finds the same record";
    EXPECT_EQ(data.Get<FloatData>(7).Value, 0.0f) << "another kind under the same id is another record";
    EXPECT_EQ(data.Get<IntData>(8).Value, 0);
    EXPECT_EQ(data.Get<IntData>(7).Value, 3);
    EXPECT_FALSE(data.Get<StringData>(1).Value.has_value()) << "strings start as none";
    EXPECT_EQ(data.Get<ColorData>().Value, (plat::Color{0.0f, 0.0f, 0.0f, 0.0f})) << "colours start all 0";
    EXPECT_TRUE(data.Get<ActorGroup>().Value.empty()) << "groups start empty";
    EXPECT_EQ(data.Get<IntData>().Value, 0) << "the kind's single record is id -1";
    // The Get just above has already made record -1, so it does not matter which of the two
    // arguments is evaluated first.
    EXPECT_EQ(data.Find<IntData>(-1), &data.Get<IntData>(-1));
    EXPECT_EQ(data.Find<IntData>(9), nullptr) << "Find makes nothing";
    // Asked twice on purpose: had the first Find made a record, this one would return it.
    EXPECT_EQ(data.Find<IntData>(9), nullptr);
    EXPECT_EQ(data.OwnerId(), -1) << "no owner";

    data.TearDown();
    EXPECT_EQ(data.Find<IntData>(7), nullptr) << "torn down: empty";
    EXPECT_EQ(data.Get<IntData>(7).Value, 0) << "and usable again";
}

TEST_F(DataContainer, ASceneObjectRecordsObjectGoesWithTheTearDownUnlessKept) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "destroyed");
        gamecore::DataContainer owner;
        SceneObjectData& record = owner.Get<SceneObjectData>();
        ASSERT_TRUE(record.Value) << "a new empty object comes with the record";
        EXPECT_EQ(record.Value->component_count(), 1u) << "its transform only";
        // Copied out before the tear-down, since the record that holds it goes away. The handle
        // turns false once its object is destroyed.
        const plat::Handle<plat::SceneObject> object = record.Value;
        record.DestroyOnTearDown = !keep;
        owner.TearDown();
        // The object is checked only after a frame has passed, which gives the destruction time to
        // take effect.
        harness.frame();
        EXPECT_EQ(static_cast<bool>(object), keep);
    }
}

TEST_F(DataContainer, TheOwnerIdIsTheActorOfItsDataOwner) {
    auto actor = Actor::Create(12);
    EXPECT_EQ(actor->Data().OwnerId(), 12);
    // An actor enters itself in its own data when it is created. The reference is weak, hence the
    // lock: a strong one would make the actor keep itself alive through the container it owns.
    EXPECT_EQ(actor->Data().Get<DataOwner>().Value.lock(), actor);
    data.Get<DataOwner>().Value = actor;
    EXPECT_EQ(data.OwnerId(), 12);
    EXPECT_EQ(actor->ToString(), "Actor (12)");
}

TEST_F(DataContainer, SerializesItsBoolIntFloatAndStringRecordsCompactly) {
    data.Get<FloatData>(3).Value = 1.5f;
    data.Get<Vector3Data>(4).Value = plat::Vec3(1.0f);  // not a kind the document holds
    EXPECT_EQ(data.Serialize(),
              R"({"BoolEntries":[],"IntEntries":[],"FloatEntries":[{"DataTag":3,"Value":1.5}],"StringEntries":[]})");

    data.Get<StringData>(9).Value = "ab\"c";
    // Merely getting the record makes it, so it is written out although it has no value.
    data.Get<StringData>(8);
    data.Get<IntData>(-2).Value = -7;
    data.Get<BoolData>(5).Value = true;
    // Made after id 3 and expected after it below, so the order is not by id.
    data.Get<FloatData>(1).Value = -0.25f;
    const std::string text = data.Serialize();
    EXPECT_EQ(text, R"({"BoolEntries":[{"DataTag":5,"Value":true}],"IntEntries":[{"DataTag":-2,"Value":-7}],)"
                    R"("FloatEntries":[{"DataTag":3,"Value":1.5},{"DataTag":1,"Value":-0.25}],)"
                    R"("StringEntries":[{"DataTag":9,"Value":"ab\"c"},{"DataTag":8,"Value":null}]})")
        << "records in the order they were made; a string of none is null";
    // The bytes are exactly the characters of the text, with no mark in front and no terminator.
    const plat::Bytes bytes = data.SerializeToBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);

    gamecore::DataContainer copy;
    copy.Deserialize(text);
    // Comparing the texts also covers the order: reading has to make the records in the order the
    // document lists them.
    EXPECT_EQ(copy.Serialize(), text) << "what it writes it reads back";
}

TEST_F(DataContainer, ReadingTakesKeysInAnyOrderSkipsUnknownOnesAndAcceptsNulls) {
    // Each record probes one case: no list for its kind, a null list, a list that names another
    // id, and a list that names this id.
    data.Get<BoolData>(1).Value = true;
    data.Get<FloatData>(2).Value = 2.5f;
    data.Get<StringData>(3).Value = "kept";
    data.Get<IntData>(4).Value = 40;
    // An unknown key is skipped with everything nested in it, and a null entry in a list is passed
    // over.
    data.Deserialize(
        R"({"Extra":{"nested":[1,{"x":null}]},"IntEntries":[{"Value":8,"Junk":[true],"DataTag":4},{"DataTag":5},)"
        R"(null,{"Value":6}],"FloatEntries":null,"StringEntries":[{"DataTag":7,"Value":null}]})");
    EXPECT_EQ(data.Get<IntData>(4).Value, 8) << "Value before DataTag";
    EXPECT_EQ(data.Get<IntData>(5).Value, 0) << "a missing value is the default";
    EXPECT_EQ(data.Get<IntData>(0).Value, 6) << "a missing tag is 0";
    EXPECT_TRUE(data.Get<BoolData>(1).Value) << "kinds the document does not name keep their records";
    EXPECT_EQ(data.Get<FloatData>(2).Value, 2.5f) << "a null list is an empty one";
    // The string list names only id 7. Records it does not mention stay, because reading merges
    // and does not replace.
    EXPECT_EQ(data.Get<StringData>(3).Value, "kept");
    EXPECT_FALSE(data.Get<StringData>(7).Value.has_value());

    data.Deserialize("null");
    EXPECT_EQ(data.Get<IntData>(4).Value, 8) << "a null document names nothing";
}

TEST_F(DataContainer, InvalidJsonChangesNoRecord) {
    data.Get<IntData>(4).Value = 40;
    data.Get<BoolData>(1).Value = false;
    // In turn: cut off before the list closes, text where a number belongs, text after the end,
    // and a number beyond the 32-bit range. In the first one the bool entry is complete and comes
    // before the fault, so the whole document has to be read before a record is written.
    for (const char* bad : {R"({"BoolEntries":[{"DataTag":1,"Value":true}],"IntEntries":[{"DataTag":4,"Value":8})",
                            R"({"IntEntries":[{"DataTag":4,"Value":"eight"}]})", R"({"IntEntries":[]} trailing)",
                            R"({"IntEntries":[{"DataTag":4,"Value":1e12}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(data.Deserialize(bad), plat::sys::JsonSyntaxError);
        EXPECT_EQ(data.Get<IntData>(4).Value, 40);
        EXPECT_FALSE(data.Get<BoolData>(1).Value) << "not even the records before the fault";
    }
}

TEST_F(DataContainer, CalculateHashIsTheLowerCaseSha1OfTheText) {
    // SHA-1 gives 20 bytes, so the text has 40 hex digits. The comparison is exact, and upper-case
    // digits would fail it.
    EXPECT_EQ(JsonSerializationUtility::CalculateHash(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(JsonSerializationUtility::CalculateHash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(DataContainer, DataTagOldTellsAbsentTagsApartForEqualityAndInequality) {
    struct Case {
        const char* name;
        DataTag_Old a, b;
        bool equal;
    };
    // The second row matters most: an absent tag and a tag of id 0 both report id 0 and still are
    // not equal, so comparing ids alone would not do.
    const Case cases[] = {
        {"both absent", DataTag_Old(), DataTag_Old(), true},
        {"absent and present", DataTag_Old(), DataTag_Old(0), false},
        {"present and absent", DataTag_Old(3), DataTag_Old(), false},
        {"present, same id", DataTag_Old(3), DataTag_Old(3), true},
        {"present, other ids", DataTag_Old(3), DataTag_Old(4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal) << "!= is the negation of ==";
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
    }
    EXPECT_EQ(DataTag_Old().Id(), 0) << "an absent tag reads as no tag";
    // The bits set in just one of the two ids remain: 1100 and 1010 give 0110.
    EXPECT_EQ(DataTag_Old::Composite(0b1100, 0b1010), 0b0110);
    EXPECT_EQ(DataTag_Old(-17).ToString(), "-17");
    EXPECT_EQ(static_cast<std::int32_t>(DataTag_Old(9)), 9);
}

}  // namespace
}  // namespace zarn::gamecore::testing

/*
 * Runs conditions and effects against one data container, mostly from tables of cases. A table row
 * empties the container, writes the target record and the read record, sets the component's fields
 * and then evaluates or applies it. The component is added once per test and reused, so a row has
 * to set every field it depends on. The two families use a read tag differently: a condition adds
 * the read value to its own, while an effect that sets, adds or subtracts takes the read value in
 * place of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "legacy_fixture.hpp"
#include "level/legacy/conditions/bool_condition.hpp"
#include "level/legacy/conditions/float_condition.hpp"
#include "level/legacy/conditions/int_condition.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/effects/bool_effect.hpp"
#include "level/legacy/effects/float_effect.hpp"
#include "level/legacy/effects/int_effect.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::gamecore::testing {
namespace {

using Op = ComparisonOperation;
using FloatOp = FloatEffect::Operation;
using IntOp = IntEffect::Operation;

// Neither id is 0, since a tag of id 0 counts as no read tag.
constexpr std::int32_t kTarget = 5;
constexpr std::int32_t kRead = 6;
// NaN is not equal even to itself, so the tests look for it with std::isnan and not with ==.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class ConditionsAndEffects : public LegacyTest {
public:
    plat::SceneObject& object = Object("Rules");
    DataContainer data;
};

TEST_F(ConditionsAndEffects, ConditionsCompareTheTaggedValueWithTheirOwnPlusTheReadOne) {
    struct Case {
        const char* name;
        Op operation;
        float v;
        float value;
        DataTag_Old readTag;
        float read;
        bool expected;
    };
    // The rows with a read tag show the sum: 5 equals 3 + 2, while 3 does not equal 3 + 2. The
    // last two rows compare 3 with 3 under an operation outside the known six, and the answer is
    // still false.
    const Case cases[] = {
        {"Equal", Op::Equal, 2.0f, 2.0f, {}, 0.0f, true},
        {"Equal, unequal", Op::Equal, 2.0f, 3.0f, {}, 0.0f, false},
        {"Less", Op::Less, 2.0f, 3.0f, {}, 0.0f, true},
        {"Less, equal", Op::Less, 3.0f, 3.0f, {}, 0.0f, false},
        {"More", Op::More, 4.0f, 3.0f, {}, 0.0f, true},
        {"More, equal", Op::More, 3.0f, 3.0f, {}, 0.0f, false},
        {"LessOrEqual", Op::LessOrEqual, 3.0f, 3.0f, {}, 0.0f, true},
        {"LessOrEqual, above", Op::LessOrEqual, 3.5f, 3.0f, {}, 0.0f, false},
        {"MoreOrEqual", Op::MoreOrEqual, 3.0f, 3.0f, {}, 0.0f, true},
        {"MoreOrEqual, below", Op::MoreOrEqual, 2.5f, 3.0f, {}, 0.0f, false},
        {"NotEqual", Op::NotEqual, 2.0f, 3.0f, {}, 0.0f, true},
        {"NotEqual, equal", Op::NotEqual, 3.0f, 3.0f, {}, 0.0f, false},
        {"the read value is added to the own", Op::Equal, 5.0f, 3.0f, DataTag_Old(kRead), 2.0f, true},
        {"so the own alone no longer matches", Op::Equal, 3.0f, 3.0f, DataTag_Old(kRead), 2.0f, false},
        {"a read tag of id 0 is not read", Op::Equal, 3.0f, 3.0f, DataTag_Old(0), 2.0f, true},
        {"an operation outside 0-5", static_cast<Op>(6), 3.0f, 3.0f, {}, 0.0f, false},
        {"a negative operation", static_cast<Op>(-1), 3.0f, 3.0f, {}, 0.0f, false},
    };
    auto& floats = object.add_component<FloatCondition>();
    auto& ints = object.add_component<IntCondition>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the container, so that a value read under kRead in one row cannot leak into the
        // next.
        data.TearDown();
        data.Get<FloatData>(kTarget).Value = c.v;
        // An absent tag has id 0, so these rows write to record 0. The row with a tag of id 0 puts
        // a 2 there on purpose: if it were read, 3 would be compared with 3 + 2 and the row would
        // fail.
        data.Get<FloatData>(c.readTag.Id()).Value = c.read;
        // Doubling keeps the halves apart once the fraction is cut off. 3.5 against 3.0 becomes 7
        // against 6; without it both would be 3, and LessOrEqual would wrongly hold.
        data.Get<IntData>(kTarget).Value = static_cast<std::int32_t>(c.v * 2.0f);
        data.Get<IntData>(c.readTag.Id()).Value = static_cast<std::int32_t>(c.read * 2.0f);
        floats._tag = ints._tag = DataTag_Old(kTarget);
        floats._readTag = ints._readTag = c.readTag;
        floats._operation = ints._operation = c.operation;
        floats._value = c.value;
        ints._value = static_cast<std::int32_t>(c.value * 2.0f);  // the same comparisons in whole numbers
        EXPECT_EQ(floats.Evaluate(data), c.expected) << "FloatCondition";
        EXPECT_EQ(ints.Evaluate(data), c.expected) << "IntCondition";
    }
}

TEST_F(ConditionsAndEffects, AReadTagOfIdZeroOrNoneIsNeverRead) {
    auto& condition = object.add_component<FloatCondition>();
    auto& effect = object.add_component<IntEffect>();
    condition._tag = effect._tag = DataTag_Old(kTarget);
    effect._value = 4;
    // A tag with id 0 and an absent tag are different values but must behave alike here.
    for (const DataTag_Old readTag : {DataTag_Old(0), DataTag_Old()}) {
        condition._readTag = effect._readTag = readTag;
        data.TearDown();
        condition.Evaluate(data);
        effect.Apply(data, 0.0f);
        // Looked up with Find, because Get would itself make the record whose absence is being
        // checked.
        EXPECT_EQ(data.Find<FloatData>(0), nullptr) << "no record made for id 0";
        EXPECT_EQ(data.Find<IntData>(0), nullptr);
        // The target was torn down and starts at 0, so the result is 4 whether the effect sets or
        // adds.
        EXPECT_EQ(data.Get<IntData>(kTarget).Value, 4) << "the own value is the source";
    }
}

TEST_F(ConditionsAndEffects, BoolConditionsCompareWithTheirState) {
    auto& condition = object.add_component<BoolCondition>();
    condition._tag = DataTag_Old(kTarget);
    // The container has no record under kTarget yet, so the condition compares its true state with
    // the default of false.
    EXPECT_FALSE(condition.Evaluate(data)) << "a new record is false; the state defaults to true";
    // From here the state is false, so the condition holds for the new record and stops holding
    // once the record turns true.
    condition._state = false;
    EXPECT_TRUE(condition.Evaluate(data));
    data.Get<BoolData>(kTarget).Value = true;
    EXPECT_FALSE(condition.Evaluate(data));
}

TEST_F(ConditionsAndEffects, EffectsChangeTheTaggedValueByTheirOperation) {
    struct Case {
        const char* name;
        FloatOp operation;
        float target;
        float value;
        DataTag_Old readTag;
        float read;
        float deltaTime;
        float expected;
    };
    // Timed operations scale the source by the delta time: 1 + 4 * 0.5 is 3, and with 8 read it is
    // 1 - 8 * 0.25 = -1. AddMultipliedTimed takes own, read and time together: 1 + 4 * 3 * 0.5 =
    // 7. Without a read tag the own value serves as the source, so Divide gives 4 / 4 = 1. A NaN
    // target becomes 0 before the operation, so adding 4 gives 4.
    const Case cases[] = {
        {"Set", FloatOp::Set, 1.0f, 4.0f, {}, 0.0f, 0.5f, 4.0f},
        {"Set from the read tag", FloatOp::Set, 1.0f, 4.0f, DataTag_Old(kRead), 7.0f, 0.5f, 7.0f},
        {"Add", FloatOp::Add, 1.0f, 4.0f, {}, 0.0f, 0.5f, 5.0f},
        {"AddTimed", FloatOp::AddTimed, 1.0f, 4.0f, {}, 0.0f, 0.5f, 3.0f},
        {"Subtract", FloatOp::Subtract, 1.0f, 4.0f, {}, 0.0f, 0.5f, -3.0f},
        {"SubtractTimed", FloatOp::SubtractTimed, 1.0f, 4.0f, {}, 0.0f, 0.5f, -1.0f},
        {"SubtractTimed from the read tag", FloatOp::SubtractTimed, 1.0f, 4.0f, DataTag_Old(kRead), 8.0f, 0.25f, -1.0f},
        // Kept as the library has it: Divide ignores the target.
        {"Divide without a read tag is 1", FloatOp::Divide, 9.0f, 4.0f, {}, 0.0f, 0.5f, 1.0f},
        {"Divide is the read value over the own", FloatOp::Divide, 9.0f, 4.0f, DataTag_Old(kRead), 2.0f, 0.5f, 0.5f},
        {"DivideInverse is the own over the read value", FloatOp::DivideInverse, 9.0f, 4.0f, DataTag_Old(kRead), 2.0f,
         0.5f, 2.0f},
        {"AddMultipliedTimed", FloatOp::AddMultipliedTimed, 1.0f, 4.0f, DataTag_Old(kRead), 3.0f, 0.5f, 7.0f},
        {"another operation leaves the target", static_cast<FloatOp>(8), 1.0f, 4.0f, {}, 0.0f, 0.5f, 1.0f},
        {"a target that is not a number is 0 first", FloatOp::Add, kNaN, 4.0f, {}, 0.0f, 0.5f, 4.0f},
        {"also when the operation changes nothing", static_cast<FloatOp>(8), kNaN, 4.0f, {}, 0.0f, 0.5f, 0.0f},
    };
    auto& effect = object.add_component<FloatEffect>();
    effect._tag = DataTag_Old(kTarget);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so that the message of one row cannot satisfy the check of
        // another.
        plat::testing::LogCapture console;
        data.TearDown();
        data.Get<FloatData>(kTarget).Value = c.target;
        // Written even when the row has no read tag. It is then 0, so an effect that read it
        // anyway would set 0 where 4 is expected.
        data.Get<FloatData>(kRead).Value = c.read;
        effect._readTag = c.readTag;
        effect._operation = c.operation;
        effect._value = c.value;
        effect.Apply(data, c.deltaTime);
        EXPECT_FLOAT_EQ(data.Get<FloatData>(kTarget).Value, c.expected);
        // Checks both directions: the message appears for a NaN target and stays away for a
        // number.
        EXPECT_EQ(console.contains("Reset value"), std::isnan(c.target));
    }
}

TEST_F(ConditionsAndEffects, IntAndBoolEffectsSetAndAddWrappingAtTheLimits) {
    struct Case {
        const char* name;
        IntOp operation;
        std::int32_t target;
        std::int32_t value;
        DataTag_Old readTag;
        std::int32_t read;
        std::int32_t expected;
    };
    // The wrapping rows: kMax + 1 is kMin, and kMin - 2 is kMax - 1. Signed overflow is undefined
    // in C++, so the effect cannot get these results from a plain signed addition.
    const Case cases[] = {
        {"Set", IntOp::Set, 3, 9, {}, 0, 9},
        {"Set from the read tag", IntOp::Set, 3, 9, DataTag_Old(kRead), -4, -4},
        {"Add", IntOp::Add, 3, 9, {}, 0, 12},
        {"Add from the read tag", IntOp::Add, 3, 9, DataTag_Old(kRead), -4, -1},
        {"Add past the top wraps", IntOp::Add, kMax, 1, {}, 0, kMin},
        {"Add past the bottom wraps", IntOp::Add, kMin, -2, {}, 0, kMax - 1},
        {"another operation leaves the target", static_cast<IntOp>(2), 3, 9, {}, 0, 3},
    };
    auto& effect = object.add_component<IntEffect>();
    effect._tag = DataTag_Old(kTarget);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.TearDown();
        data.Get<IntData>(kTarget).Value = c.target;
        data.Get<IntData>(kRead).Value = c.read;
        effect._readTag = c.readTag;
        effect._operation = c.operation;
        effect._value = c.value;
        effect.Apply(data, 1.0f);
        EXPECT_EQ(data.Get<IntData>(kTarget).Value, c.expected);
    }

    // The container is deliberately not torn down here. The last row left 3 in the IntData under
    // kTarget, and the flag goes under the same id to show that the two records do not touch.
    // Changing the target of that row changes the 3 expected below.
    auto& flag = object.add_component<BoolEffect>();
    flag._tag = DataTag_Old(kTarget);
    flag._value = true;
    flag.Apply(data, 0.0f);
    EXPECT_TRUE(data.Get<BoolData>(kTarget).Value);
    EXPECT_EQ(data.Get<IntData>(kTarget).Value, 3) << "kinds are kept apart";
}

}  // namespace
}  // namespace zarn::gamecore::testing

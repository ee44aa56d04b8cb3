/*
 * Pins down small helpers that compare values, modify numbers, look up world axes and fill a map.
 * Enum values outside the named ones matter here, because the helpers answer them differently: a
 * comparison is false, a modifier returns its input and an axis lookup throws.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/utils/axis.hpp"
#include "core/utils/comparison_utilities.hpp"
#include "core/utils/dictionary_helper.hpp"
#include "core/utils/math_utils.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(ComparsionUtilities, ComparesByOperator) {
    struct Case {
        int a, b;
        Operation op;
        bool expected;
    };
    const Case cases[] = {
        {3, 3, Operation::Equal, true},           {3, 3, Operation::More, false},
        {3, 3, Operation::MoreOrEqual, true},     {2, 3, Operation::Less, true},
        {3, 3, Operation::LessOrEqual, true},     {2, 3, Operation::NotEqual, true},
        {3, 3, static_cast<Operation>(6), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComparsionUtilities::Compare(c.a, c.b, c.op), c.expected)
            << c.a << " op " << static_cast<int>(c.op) << " " << c.b;
        // The same row is repeated with float operands, so both number types must agree on every
        // operator, including the unknown one.
        EXPECT_EQ(ComparsionUtilities::Compare(static_cast<float>(c.a), static_cast<float>(c.b), c.op), c.expected);
    }
    // The two sums differ by about 1e-7, which an epsilon comparison would accept as equal.
    EXPECT_FALSE(ComparsionUtilities::Compare(0.1f + 0.2f, 0.3f + 1e-7f, Operation::Equal)) << "no tolerance";
}

TEST(MathUtils, AppliesModifiers) {
    EXPECT_EQ(MathUtils::ApplyModifier(5, 2, MathUtils::Operation::Multiply), 10);
    EXPECT_EQ(MathUtils::ApplyModifier(5, 2, MathUtils::Operation::Set), 2);
    EXPECT_EQ(MathUtils::ApplyModifier(5, 2, MathUtils::Operation::Add), 7);
    EXPECT_EQ(MathUtils::ApplyModifier(5, 2, static_cast<MathUtils::Operation>(3)), 5);
}

TEST(AxisExtension, GivesWorldAxes) {
    EXPECT_EQ(AxisExtension::GetVector(Axis::Z), plat::Vec3(0, 0, 1));
    EXPECT_EQ(AxisExtension::GetVector(Axis::X), plat::Vec3(1, 0, 0));
    EXPECT_THROW(AxisExtension::GetVector(static_cast<Axis>(3)), plat::NotImplementedException);
}

TEST(DictionaryHelper, CreatesMissingKeysWithZero) {
    std::map<std::string, int> counts;
    EXPECT_EQ(DictionaryHelper::GetOrCreate(counts, "coins"), 0);
    EXPECT_EQ(counts.size(), 1u);
    // Adding through the result must change the map itself; if GetOrCreate returned a copy, the
    // next lookup would give 0 instead of 4.
    DictionaryHelper::GetOrCreate(counts, "coins") += 4;
    EXPECT_EQ(DictionaryHelper::GetOrCreate(counts, "coins"), 4);
}

}  // namespace
}  // namespace zarn::tubeway2

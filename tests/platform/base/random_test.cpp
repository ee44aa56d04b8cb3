/*
 * Checks the seeded generator at three levels: the raw 32-bit sequence, the bounds of the ranges
 * drawn from it, and the spread of its unit vectors. The seeds are fixed, so each run draws the
 * same numbers and the statistical limits cannot fail by chance from one run to the next.
 */
#include "platform/base/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace plat {
namespace {

TEST(GlobalRandomTest, IsXorshift128FromTheSeed) {
    // Reference values of Marsaglia's xorshift128 over the seeded state.
    GlobalRandom r(42);
    EXPECT_EQ(r.next_uint(), 4076870683u);
    EXPECT_EQ(r.next_uint(), 2922739962u);
    EXPECT_EQ(r.next_uint(), 1700172395u);

    GlobalRandom a(7), b(7), c(8);
    std::vector<std::uint32_t> da, db, dc;
    for (int i = 0; i < 16; ++i) {
        da.push_back(a.next_uint());
        db.push_back(b.next_uint());
        dc.push_back(c.next_uint());
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // By now this generator has drawn 16 numbers, so matching the first draw of the one seeded
    // with 8 shows that no old state remains.
    a.seed(8);
    EXPECT_EQ(a.next_uint(), dc[0]) << "reseeding restarts the sequence";
}

TEST(GlobalRandomTest, RangesKeepTheirBounds) {
    GlobalRandom r(3);
    struct IntCase {
        const char* name;
        int a, b;
    };
    // The upper bound is exclusive, so {5, 6} can give only 5. The last row spans 2^32 - 1 values,
    // a width that does not fit in an int.
    const IntCase int_cases[] = {
        {"small", 0, 4}, {"negative", -3, -1}, {"one value", 5, 6}, {"whole int range", INT_MIN, INT_MAX}};
    for (const IntCase& c : int_cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.range(c.a, c.b);
            ASSERT_GE(v, c.a) << c.name;
            ASSERT_LT(v, c.b) << c.name;
            seen.insert(v);
        }
        // The subtraction is done in long long, since the widest row would overflow an int.
        if (static_cast<long long>(c.b) - c.a <= 4) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a)) << c.name << ": every value is drawn";
        }
    }
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);

    bool low = false, high = false;
    for (int i = 0; i < 20000; ++i) {
        const float f = r.range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Each end zone is 0.1 of a width of 5, about 400 of the 20000 draws.
        low |= f < -1.9f;
        high |= f > 2.9f;
    }
    EXPECT_TRUE(low && high) << "the float range reaches both ends";
}

TEST(GlobalRandomTest, UnitVectorsAreUniformOnTheSphere) {
    GlobalRandom r(11);
    Vec3 sum(0.0f);
    int upper_cap = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const Vec3 v = r.unit_vector();
        ASSERT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1.0f, 1e-5f);
        sum += v;
        if (v.y > 0.5f) ++upper_cap;
    }
    // For uniform directions the mean of one axis strays by about 0.004 at this count, so 0.02
    // leaves wide room.
    EXPECT_LT(std::fabs(sum.x / n), 0.02f);
    EXPECT_LT(std::fabs(sum.y / n), 0.02f);
    EXPECT_LT(std::fabs(sum.z / n), 0.02f);
    // A cap above height 0.5 holds a quarter of the sphere's area.
    EXPECT_NEAR(static_cast<double>(upper_cap) / n, 0.25, 0.02);
}

}  // namespace
}  // namespace plat

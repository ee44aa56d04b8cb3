/*
 * Checks the plural rules, which turn a count into the index of the text form a language uses for
 * it. ExpectForms runs a rule over a table of counts and expected indexes, both for rules built
 * directly and for those PluralizationHelper picks for a culture. A last test sweeps large and
 * small counts, because an index at or above the rule's own PluralForms would point past the texts
 * of a plural entry.
 */
#include "localization/plurals/pluralization_helper.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "localization/plurals/pluralizations.hpp"
#include "platform/text/cultures.hpp"

namespace zarn::localization {
namespace {

using Rows = std::initializer_list<std::pair<std::uint64_t, std::int32_t>>;

void ExpectForms(const IPluralization& rule, Rows rows, const char* what) {
    for (const auto& [n, form] : rows) EXPECT_EQ(rule.GetPluralFormIndex(n), form) << what << " of " << n;
}

TEST(Pluralization, FamiliesGiveTheirForms) {
    // Above 100 the last two digits decide: 103 gives 2 like 3, and 111 gives 4 like 11.
    ExpectForms(Pluralization_12(),
                {{0, 5}, {1, 0}, {2, 1}, {3, 2}, {10, 2}, {11, 4}, {99, 4}, {100, 3}, {102, 3}, {103, 2}, {111, 4}},
                "family 12");
    // The last digit alone cannot decide here: 81 takes form 0, but 71 takes form 4.
    ExpectForms(Pluralization_16(), {{1000000, 3}, {2000000, 3}, {0, 4}, {71, 4}, {81, 0}, {2, 1}, {9, 2}, {12, 4}},
                "family 16");
    ExpectForms(Pluralization_18(), {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {6, 4}, {4, 5}, {5, 5}, {7, 5}}, "family 18");
    // 111 ends in 11, so it is not a singular.
    ExpectForms(Pluralization_6(), {{10, 1}, {11, 1}, {21, 0}, {111, 1}, {112, 1}, {22, 2}, {1, 0}}, "family 6");
    ExpectForms(Pluralization_3(), {{0, 0}, {1, 1}, {11, 2}, {21, 1}, {111, 2}, {5, 2}}, "family 3");
    ExpectForms(Pluralization_15(), {{1, 0}, {11, 1}, {21, 0}, {111, 1}, {2, 1}}, "family 15");
    ExpectForms(Pluralization_19(), {{1, 0}, {111, 2}, {121, 0}, {3, 1}}, "family 19");
    // Families 2 and 1 part on zero: the first counts it with one, the second with the plural.
    ExpectForms(Pluralization_2(), {{0, 0}, {1, 0}, {2, 1}}, "family 2");
    ExpectForms(Pluralization_1(), {{0, 1}, {1, 0}, {2, 1}}, "family 1");
}

TEST(Pluralization, LanguagesOfTheShippedAndNeighbouringCultures) {
    struct Row {
        const char* culture;
        std::int32_t forms;
        // An initializer_list does not own its elements. The braces that fill the array below keep
        // them alive as long as that array, so a Row must not outlive it.
        Rows rows;
    };
    const Row rows[] = {
        {"ru", 3, {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {111, 2}, {112, 2}, {121, 0}, {122, 1}}},
        {"uk", 3, {{111, 2}, {211, 2}, {201, 0}}},
        {"pl", 3, {{1, 0}, {2, 1}, {5, 2}, {12, 2}, {22, 1}, {112, 2}}},
        {"ar", 6, {{0, 5}, {1, 0}, {2, 1}, {3, 2}, {11, 4}, {99, 4}, {100, 3}, {103, 2}, {111, 4}}},
        {"pt-BR", 2, {{0, 0}, {1, 0}, {2, 1}}},
        {"pt-PT", 2, {{0, 1}, {1, 0}, {2, 1}}},
        {"en", 2, {{0, 1}, {1, 0}}},
        {"zh-Hans", 1, {{0, 0}, {7, 0}}},
        {"", 2, {{1, 0}, {3, 1}}},    // the invariant culture's code is no family's
        {"sw", 2, {{1, 0}, {3, 1}}},  // nor is Swahili's
        {"lt", 3, {{111, 1}, {21, 0}}},
    };
    for (const Row& r : rows) {
        const auto rule = PluralizationHelper::Get(plat::text::find_culture(r.culture));
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule->PluralForms(), r.forms) << r.culture;
        ExpectForms(*rule, r.rows, r.culture);
    }
    // With its three-letter code cleared, a culture still gets a rule, with two forms like the
    // unmatched cultures above.
    plat::Culture no_code;
    no_code.name = "xx";
    no_code.iso3.clear();
    EXPECT_EQ(PluralizationHelper::Get(no_code)->PluralForms(), 2);
    // Both results live until the comparison ends, so different pointers really mean two objects
    // and not one address used twice.
    EXPECT_NE(PluralizationHelper::Get(plat::text::find_culture("ru")),
              PluralizationHelper::Get(plat::text::find_culture("ru")))
        << "a new rule each call";
}

TEST(Pluralization, EveryFormIndexStaysWithinItsFamily) {
    // The list is kept by hand: a family is swept once it is added here.
    const std::unique_ptr<IPluralization> families[] = {
        std::make_unique<Pluralization_0>(),  std::make_unique<Pluralization_1>(),
        std::make_unique<Pluralization_2>(),  std::make_unique<Pluralization_3>(),
        std::make_unique<Pluralization_4>(),  std::make_unique<Pluralization_5>(),
        std::make_unique<Pluralization_6>(),  std::make_unique<Pluralization_7>(),
        std::make_unique<Pluralization_8>(),  std::make_unique<Pluralization_9>(),
        std::make_unique<Pluralization_10>(), std::make_unique<Pluralization_11>(),
        std::make_unique<Pluralization_12>(), std::make_unique<Pluralization_13>(),
        std::make_unique<Pluralization_15>(), std::make_unique<Pluralization_16>(),
        std::make_unique<Pluralization_17>(), std::make_unique<Pluralization_18>(),
        std::make_unique<Pluralization_19>(),
    };
    for (const auto& rule : families) {
        // 2147483648 is the magnitude of the smallest int32, and the last value is the largest
        // uint64.
        for (std::uint64_t n : {0ull, 1ull, 2ull, 5ull, 11ull, 19ull, 100ull, 111ull, 1000000ull, 2147483648ull,
                                18446744073709551615ull}) {
            const std::int32_t form = rule->GetPluralFormIndex(n);
            EXPECT_GE(form, 0);
            EXPECT_LT(form, rule->PluralForms()) << n;
        }
    }
}

}  // namespace
}  // namespace zarn::localization

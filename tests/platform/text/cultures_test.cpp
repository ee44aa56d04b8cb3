/*
 * Checks culture lookup by name, the listed table behind it, and region lookup by numeric
 * identifier. The throwing and the non-throwing lookup must agree on which names exist, and both
 * match without regard to case while handing back the listed spelling. Lookups return references
 * into one shared table, so several checks compare addresses and not just values. The empty name
 * is a special case: it gives the invariant culture, which the list itself leaves out.
 */
#include "platform/text/cultures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/culture_not_found_exception.hpp"
#include "platform/text/region.hpp"

namespace plat::text {
namespace {

TEST(Cultures, LookupIgnoresCaseAndFindsOnlyListedNames) {
    EXPECT_EQ(find_culture("PT-br").name, "pt-BR");
    EXPECT_EQ(find_culture("zh-hans").name, "zh-Hans");
    EXPECT_EQ(&find_culture(""), &Culture::invariant()) << "the empty name is the neutral culture";
    EXPECT_EQ(find_culture("").iso3, "ivl");

    // Aliases of the locale data are listed under their own names.
    EXPECT_EQ(find_culture("zh-cn").name, "zh-CN");
    EXPECT_EQ(find_culture("iw").iso3, "heb");

    // Near misses are refused, not repaired: "en_US" fails although "en-US" is listed, so a caller
    // holding an underscore form must convert it first. The last entry is a non-ASCII letter in
    // UTF-8.
    for (const char* name : {"zh-CHS", "en-ZZ", "klingon", "en_US", "../en", "en US", "e\xC3\xA9"}) {
        EXPECT_EQ(try_find_culture(name), nullptr) << name;
        try {
            (void)find_culture(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const ArgumentException& e) {
            // The catch takes the base type, so this cast proves that the more specific exception
            // was thrown and that handlers for ArgumentException still receive it.
            EXPECT_NE(dynamic_cast<const CultureNotFoundException*>(&e), nullptr) << name;
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_EQ(e.type_name(), "plat::text::CultureNotFoundException");
        }
    }
}

TEST(Cultures, ListedNamesAreAsciiTagsAndUnique) {
    const auto cultures = all_cultures();
    ASSERT_GT(cultures.size(), 100u);
    std::vector<std::string> lower;
    for (const Culture& c : cultures) {
        ASSERT_FALSE(c.name.empty());
        for (char ch : c.name)
            ASSERT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-')
                << c.name;
        std::string l = c.name;
        std::transform(l.begin(), l.end(), l.begin(), [](unsigned char ch) { return std::tolower(ch); });
        lower.push_back(l);
        // Comparing addresses requires the list to be a view of the same objects that the lookup
        // returns; a list of copies would fail here.
        EXPECT_EQ(&find_culture(c.name), &c) << c.name;
    }
    // Sorting brings equal lower-case names together, so one pass over neighbours finds a clash
    // such as "en-us" from both "en-US" and "EN-us". A clash would make the case-blind lookup
    // ambiguous.
    std::sort(lower.begin(), lower.end());
    EXPECT_EQ(std::adjacent_find(lower.begin(), lower.end()), lower.end()) << "two names differ only in case";
}

TEST(Cultures, IsoCodesAndScriptDirection) {
    struct Row {
        const char* name;
        const char* iso3;
        bool right_to_left;
    };
    for (const Row& r :
         {Row{"en", "eng", false}, Row{"ar", "ara", true}, Row{"ru", "rus", false}, Row{"pt-BR", "por", false},
          Row{"zh-Hans", "zho", false}, Row{"fa", "fas", true}, Row{"he", "heb", true}}) {
        const Culture& c = find_culture(r.name);
        EXPECT_EQ(c.iso3, r.iso3) << r.name;
        EXPECT_EQ(c.right_to_left, r.right_to_left) << r.name;
    }
}

TEST(Cultures, EqualWhenTheirNamesAre) {
    EXPECT_EQ(find_culture("EN"), find_culture("en"));
    // Only the name is filled in and the other fields keep their defaults, so this equality holds
    // only if the comparison ignores them.
    Culture same;
    same.name = "en";
    EXPECT_EQ(same, find_culture("en"));
    EXPECT_NE(find_culture("en"), find_culture("en-US"));
    EXPECT_NE(find_culture("en"), Culture::invariant());
}

TEST(Cultures, DisplayNamesSortTheShippedLanguages) {
    std::vector<const Culture*> shipped{&find_culture("en"), &find_culture("ar"), &find_culture("ru")};
    std::sort(shipped.begin(), shipped.end(),
              [](const Culture* a, const Culture* b) { return a->display_name < b->display_name; });
    ASSERT_EQ(shipped.size(), 3u);
    EXPECT_EQ(shipped[0]->display_name, "Arabic");
    EXPECT_EQ(shipped[1]->display_name, "English");
    EXPECT_EQ(shipped[2]->display_name, "Russian");
    EXPECT_EQ(find_culture("pt-BR").display_name, "Portuguese (Brazil)");
}

TEST(Regions, NumericIdentifiersGiveTheirRegion) {
    EXPECT_EQ(find_culture("en-US").lcid, 1033);
    EXPECT_EQ(region_name(find_culture("en-US").lcid), "US");
    EXPECT_EQ(region_name(find_culture("pt-BR").lcid), "BR");
    // A language without a region has an identifier too, but no region to give, so it throws just
    // as 0 and -1 do.
    for (int neutral : {find_culture("en").lcid, find_culture("ar").lcid, Culture::invariant().lcid, 0, -1}) {
        EXPECT_THROW((void)region_name(neutral), ArgumentException) << neutral;
    }
}

}  // namespace
}  // namespace plat::text

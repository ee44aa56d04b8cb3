/*
 * Checks that an effect lookup searches the theme's own entries and then each parent's, and
 * returns null when the chain ends.
 */
#include "presentation/model/configs/vfx_theme_config.hpp"

#include <gtest/gtest.h>

namespace zarn::tubeway2::testing {
namespace {

// An effect theme answers from its own list first, then up its chain, counting nothing.
TEST(VfxThemeConfig, AnEffectIsLookedUpThroughTheWholeChain) {
    VfxThemeConfig root, middle, leaf;
    leaf._parentConfig = &middle;
    middle._parentConfig = &root;
    leaf._themeTag = 42;
    // The third number of an entry is its AttachTag. The values differ throughout, so the tag read
    // back tells which entry answered.
    root._references = {{1, nullptr, 7}, {2, nullptr, 8}};
    middle._references = {{2, nullptr, 9}};
    // Tag 3 is listed twice on purpose: the first entry is returned and the repeat raises no
    // error.
    leaf._references = {{3, nullptr, 10}, {3, nullptr, 11}};

    EXPECT_EQ(leaf.ThemeTag(), common::DataTag(42));
    ASSERT_NE(leaf.GetReferencedPrefab(3), nullptr);
    EXPECT_EQ(leaf.GetReferencedPrefab(3)->AttachTag, common::DataTag(10)) << "the first own entry";
    EXPECT_EQ(leaf.GetReferencedPrefab(2)->AttachTag, common::DataTag(9)) << "the parent's before the root's";
    EXPECT_EQ(leaf.GetReferencedPrefab(1)->AttachTag, common::DataTag(7)) << "the grandparent is asked too";
    EXPECT_EQ(leaf.GetReferencedPrefab(4), nullptr);
    EXPECT_EQ(root.GetReferencedPrefab(3), nullptr) << "never down the chain";
}

}  // namespace
}  // namespace zarn::tubeway2::testing

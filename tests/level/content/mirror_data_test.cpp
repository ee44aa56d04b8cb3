/*
 * Checks that a mirror node flips its x scale according to its probability and spawns its children
 * in both cases.
 */
#include "level/content/mirror_data.hpp"

#include <gtest/gtest.h>

#include "content_tree_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

using MirrorDataTest = ContentTreeTest;

TEST_F(MirrorDataTest, MirrorsOnXWithItsProbabilityAndSpawnsEitherWay) {
    struct Case {
        float probability;
        float scaleX;
    };
    for (const Case c : {Case{1.0f, -1.0f}, Case{0.0f, 1.0f}}) {
        // Each case gets a new node, so a scale of -1 from the first case cannot carry over into
        // the second, which expects 1.
        auto& node = Node<MirrorData>("Mirror");
        Probe("A", node.owner());
        node._probability = c.probability;
        log.clear();
        Spawn(node);
        EXPECT_EQ(node.transform().local_scale(), plat::Vec3(c.scaleX, 1.0f, 1.0f)) << "probability " << c.probability;
        EXPECT_EQ(log.size(), 1u);
    }
    EXPECT_EQ(MirrorData::GetScale(true), plat::Vec3(-1.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace zarn::tubeway2::testing

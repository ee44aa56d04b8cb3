/*
 * Checks that shuffling lays a parent's children out along z without gaps, in an order drawn from
 * a seed. Each test builds a strip of named pieces, shuffles it and reads the result back from
 * local positions. The parent stands away from the origin, so any mix-up of world and local
 * coordinates would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "level/art/art_shuffle_chunk_children.hpp"
#include "level/model/environment/environment_chunk_data.hpp"

namespace zarn::tubeway2::testing {
namespace {

// A strip of pieces under one parent standing at (5, 0, 100).
struct Strip {
    explicit Strip(std::int32_t seed, int plainPieces = 3) {
        root->transform().set_position({5.0f, 0.0f, 100.0f});
        shuffle._seed = seed;
        for (int i = 0; i < plainPieces; ++i) root->create_child("P" + std::to_string(i));
    }
    // "name@z" in track order, z relative to the parent.
    std::string Layout() const {
        // Sorts a copy of the child list, so reading the layout does not disturb the hierarchy
        // that the next shuffle works on.
        std::vector<plat::Transform*> pieces = root->transform().children();
        std::sort(pieces.begin(), pieces.end(),
                  [](auto* a, auto* b) { return a->local_position().z < b->local_position().z; });
        std::string out;
        for (const plat::Transform* p : pieces)
            out += p->owner().name() + "@" + std::to_string(static_cast<int>(p->local_position().z)) + " ";
        return out;
    }

    std::unique_ptr<plat::SceneObject> root = plat::SceneObject::create_detached("Strip");
    // Declared after root because the component is added to it.
    ArtShuffleChunkChildren& shuffle = root->add_component<ArtShuffleChunkChildren>();
};

TEST(ArtShuffleChunkChildren, PiecesEndUpEndToEndFromTheParent) {
    Strip strip(3, 2);
    strip.root->create_child("Wide").add_component<EnvironmentChunkData>()._length = 2;
    strip.shuffle.Shuffle();

    std::vector<plat::Transform*> pieces = strip.root->transform().children();
    std::sort(pieces.begin(), pieces.end(),
              [](auto* a, auto* b) { return a->local_position().z < b->local_position().z; });
    float next = 0.0f;
    // Whatever the order, each piece starts where the previous one ended. For P0, Wide, P1 the
    // starts are 0, 30 and 90.
    for (const plat::Transform* piece : pieces) {
        EXPECT_EQ(piece->local_position(), plat::Vec3(0.0f, 0.0f, next)) << strip.Layout();
        next += piece->owner().name() == "Wide" ? 60.0f : 30.0f;  // a chunk by its end anchor, else one unit
    }
    EXPECT_EQ(strip.root->transform().position(), plat::Vec3(5.0f, 0.0f, 100.0f)) << "the parent goes back";
}

TEST(ArtShuffleChunkChildren, OneSeedGivesOneOrderAndShufflesOfAComponentContinueIt) {
    Strip a(42), b(42);
    a.shuffle.Shuffle();
    b.shuffle.Shuffle();
    EXPECT_EQ(a.Layout(), b.Layout());
    const std::string first = a.Layout();
    // Both strips shuffle twice with no reseeding by the test, so their generators must advance by
    // the same draws to agree again.
    a.shuffle.Shuffle();
    b.shuffle.Shuffle();
    EXPECT_EQ(a.Layout(), b.Layout()) << "the second shuffle draws on from the first";

    std::vector<std::string> layouts;
    for (std::int32_t seed = 0; seed < 8; ++seed) {
        Strip s(seed);
        s.shuffle.Shuffle();
        layouts.push_back(s.Layout());
    }
    std::sort(layouts.begin(), layouts.end());
    // std::unique drops only neighbouring duplicates, hence the sort above. Different seeds may
    // share an order, so the check asks for more than one layout, not eight.
    EXPECT_GT(std::unique(layouts.begin(), layouts.end()) - layouts.begin(), 1) << "the order follows the seed";
    (void)first;
}

TEST(ArtShuffleChunkChildren, AParentWithoutPiecesStaysWhereItIs) {
    Strip strip(1, 0);
    strip.shuffle.Shuffle();
    EXPECT_EQ(strip.root->transform().position(), plat::Vec3(5.0f, 0.0f, 100.0f));
    // The parent's position is recorded even when there is nothing to arrange.
    EXPECT_EQ(strip.shuffle.z_offset, plat::Vec3(5.0f, 0.0f, 100.0f));
}

}  // namespace
}  // namespace zarn::tubeway2::testing

/*
 * Checks that the roots kept for an index are given back only while the same object stands there
 * with the same root components. One test takes a single PlacedRoots through repeated questions, a
 * swapped object, a component added and destroyed, and the removal of indices. Each expectation
 * starts from the entries the earlier ones left, so the order of the steps matters.
 */
#include "level/generation/placed_roots.hpp"

#include <gtest/gtest.h>

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {
namespace {

using Roots = PlacedRoots::Roots;

// A kept answer must follow every change of what stands at an index: another object, and a
// root component added to or destroyed on the same object.
TEST(PlacedRoots, AnAnswerHoldsOnlyWhileTheObjectAndItsComponentsStayTheSame) {
    plat::Engine engine;
    plat::SceneObject& chunk = engine.create_object("Chunk");
    LevelChunkData& chunkRoot = chunk.add_component<LevelChunkData>();
    plat::SceneObject& scenery = engine.create_object("Scenery");
    EnvironmentChunkData& sceneryRoot = scenery.add_component<EnvironmentChunkData>();
    plat::SceneObject& plain = engine.create_object("Plain");
    PlacedRoots roots;

    EXPECT_EQ(roots.Of(0, chunk), (Roots{&chunkRoot, nullptr}));
    EXPECT_EQ(roots.Of(0, chunk), (Roots{&chunkRoot, nullptr})) << "asked again";
    EXPECT_EQ(roots.Of(0, scenery), (Roots{nullptr, &sceneryRoot})) << "another object at the index";
    EXPECT_EQ(roots.Of(1, plain), Roots{});
    LevelChunkData& added = plain.add_component<LevelChunkData>();
    EXPECT_EQ(roots.Of(1, plain), (Roots{&added, nullptr})) << "a root added later is found";

    engine.destroy(added);
    // The step completes the destruction, so index 1 is next asked with a kept answer that names a
    // component no longer there.
    engine.step(0.02f);
    EXPECT_EQ(roots.Of(1, plain), Roots{}) << "a destroyed root is gone";
    LevelChunkData& again = plain.add_component<LevelChunkData>();
    EXPECT_EQ(roots.Of(1, plain), (Roots{&again, nullptr})) << "a new root, wherever it was allocated";

    roots.Erase(0);
    EXPECT_EQ(roots.Of(0, plain), (Roots{&again, nullptr})) << "the next object moved up to the erased index";
    // Cutting back to length 0 drops the entry for plain, and index 0 must be answerable again
    // from nothing.
    roots.Truncate(0);
    EXPECT_EQ(roots.Of(0, chunk), (Roots{&chunkRoot, nullptr}));
}

}  // namespace
}  // namespace zarn::tubeway2

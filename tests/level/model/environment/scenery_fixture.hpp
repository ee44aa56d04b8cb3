/*
 * Builds what a scenery test needs: detached pieces with a length in units, a sub-district that
 * lists them with weights, and a randomizer started from a fixed seed. A test makes pieces with
 * Piece, lists them with AddPiece and then calls Fill, which asks the sub-district for the scenery
 * beside the chunk in LastSpawned. The result can be compared as text through Describe or as a
 * total length through Units.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/model/environment/environment_sub_district.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/support/chunk_template.hpp"
#include "level/support/draw_count.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {

// A sub-district with its scenery pieces, and a level chunk "Level" of 5 units just placed.
class SceneryTest : public ::testing::Test {
protected:
    SceneryTest() {
        level.Randomizer = FreshRandomizer(kSeed);
        level.LastSpawned = plat::Handle<LevelChunkData>(levelChunk.data);
    }

    EnvironmentChunkData& Piece(const std::string& name, std::int32_t units) {
        // The vector owns the objects through pointers, so a piece returned earlier stays where it
        // is when the vector grows.
        objects.push_back(plat::SceneObject::create_detached(name));
        auto& piece = objects.back()->add_component<EnvironmentChunkData>();
        piece._length = units;
        return piece;
    }
    void AddPiece(EnvironmentChunkData& piece, float weight = 1.0f) {
        EnvironmentChunkDataWeighted entry;
        entry._weight = weight;
        entry._environmentChunkData = plat::Handle<EnvironmentChunkData>(piece);
        sub._chunks.push_back(entry);
    }
    std::vector<EnvironmentChunk> Fill() {
        std::vector<EnvironmentChunk> out;
        sub.GetChunks(level, out);
        return out;
    }
    // "Name:units" per piece, "_:units" per gap.
    static std::string Describe(const std::vector<EnvironmentChunk>& chunks) {
        // A piece Tree of 2 units and a gap of 3 give "Tree:2 _:3 ", with a space at the end that
        // expected strings need too.
        std::string out;
        for (const EnvironmentChunk& c : chunks)
            out += (c.HasChunkData() ? c.ChunkData->owner().name() : std::string("_")) + ":" +
                   std::to_string(c.ChunkUnits) + " ";
        return out;
    }
    static std::int32_t Units(const std::vector<EnvironmentChunk>& chunks) {
        std::int32_t units = 0;
        for (const EnvironmentChunk& c : chunks) units += c.ChunkUnits;
        return units;
    }

    static constexpr std::int32_t kSeed = 11;

    plat::testing::LogCapture log;
    std::vector<std::unique_ptr<plat::SceneObject>> objects;
    std::unique_ptr<plat::SceneObject> subObject = plat::SceneObject::create_detached("Town");
    // Refers into subObject, which therefore has to be declared first.
    EnvironmentSubDistrict& sub = subObject->add_component<EnvironmentSubDistrict>();
    // The end anchor lies at z = 5 * 30 = 150, so 30 of length make one unit.
    ChunkTemplate levelChunk{"Level", 5 * 30.0f};
    LevelGenerationComponent level;
};

}  // namespace zarn::tubeway2::testing

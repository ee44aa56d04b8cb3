/*
 * Builds a complete track design in its constructor, starts the generation with the given seed and
 * records what happens frame by frame as text. Run moves the player, lets the systems work and
 * appends the chunk events to one stream and the visible objects to another. The two hash methods
 * condense those streams, so two runs can be compared by a pair of numbers. The hashes depend on
 * the seed, the frame steps and the exact design, including the order in which nodes, sections and
 * templates are added.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/tags/data_tags.hpp"
#include "level/content/entity_themed_spawn_data.hpp"
#include "level/content/mirror_data.hpp"
#include "level/content/pickup_spawn_data.hpp"
#include "level/content/probability_data.hpp"
#include "level/content/random_lane_data.hpp"
#include "level/content/repeater_data.hpp"
#include "level/content/selector_data.hpp"
#include "level/content/themed_spawn.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/sections/composition_section.hpp"
#include "level/sections/random_section.hpp"
#include "level/sections/sequential_section.hpp"
#include "level/sections/single_section.hpp"
#include "level/support/track_world.hpp"
#include "platform/base/hash.hpp"
#include "player/model/movement_utils.hpp"

namespace zarn::tubeway2::testing {

// A fixed level design for runs of many frames (determinism, benchmarks): random, composed
// and sequential sections over chunks with every kind of draw (selector, lane, probability,
// mirror, repeated pickups) and scenery from two sub-districts. It is not the shipped content,
// which changes; a change here changes the pinned track.
class DesignedTrack : public TrackWorld {
public:
    static constexpr common::DataTag Crate{11};
    static constexpr common::DataTag Barrel{12};

    explicit DesignedTrack(std::int32_t seed) {
        using Tags = common::DataTags::Themed;
        // No tree is passed, so both tags get a bare named object, which is enough to show up in
        // the recorded content.
        Prefab(Crate);
        Prefab(Barrel);
        for (common::DataTag tag :
             {Tags::PickupCoin, Tags::PickupMagnet, Tags::PickupKey, Tags::PickupCoinDoubler, Tags::PickupBoardCharge})
            Pickup(tag);
        pickups._pickupSpawns = {{8.0f, Tags::PickupCoin, 0},
                                 {2.0f, Tags::PickupMagnet, 300},
                                 {1.0f, Tags::PickupKey, 600},
                                 {1.0f, Tags::PickupCoinDoubler, 450},
                                 {1.0f, Tags::PickupBoardCharge, 300}};

        EnvironmentChunkData& house = Scenery("House", 1);
        // This piece is listed in both sub-districts below, so its name alone does not tell which
        // one it was taken from.
        EnvironmentChunkData& park = Scenery("Park", 2);
        EnvironmentChunkData& wall = Scenery("Wall", 3);
        EnvironmentChunkData& tower = Scenery("Tower", 1);
        SubDistrict("Town", {&house, &park, &wall}, 1);
        SubDistrict("Harbour", {&tower, &park}, 2);

        LevelChunkData& coins = Chunk("Coins", 2);
        auto& lane = Node<RandomLaneData>(coins, "Lane");
        lane._lanes = {-1, 0, 1};
        lane._id = 1;
        // Nested under the lane node, so the whole row moves with the drawn lane. Six steps of 8
        // come to 48, which stays inside the chunk's two units of 30.
        auto& row = Node<RepeaterData>(lane, "Row");
        row._repetitions = 6;
        row._offset = {0.0f, 0.0f, 8.0f};
        Node<PickupSpawnData>(row, "Pickup");

        LevelChunkData& blocks = Chunk("Blocks", 3);
        auto& selector = Node<SelectorData>(blocks, "Block");
        selector._id = 2;
        selector.transform().set_local_position({0.0f, 0.0f, 30.0f});
        auto& crate = Node<ThemedSpawn>(selector, "Crate");
        crate._dataTag = Crate;
        auto& barrel = Node<ThemedSpawn>(selector, "Barrel");
        barrel._dataTag = Barrel;
        // Node has already listed both blocks as children; this list refers to the same two nodes
        // and weights them 2 to 1.
        selector._weightedChildren = {{crate, 2.0f}, {barrel, 1.0f}};
        auto& maybe = Node<ProbabilityData>(blocks, "Maybe");
        maybe._probablity = 0.5f;
        maybe.transform().set_local_position({3.0f, 0.0f, 60.0f});
        Node<EntityThemedSpawnData>(maybe, "Coin")._dataTag = Tags::PickupCoin;

        LevelChunkData& mirror = Chunk("Mirror", 2);
        auto& side = Node<MirrorData>(mirror, "Side");
        auto& wallBlock = Node<ThemedSpawn>(side, "Barrel");
        wallBlock._dataTag = Barrel;
        // Off the centre line, because a block at x = 0 would stand in the same place whether
        // mirrored or not.
        wallBlock.transform().set_local_position({3.0f, 0.0f, 15.0f});

        LevelChunkData& longChunk = Chunk("Long", 4);
        // The segments are counted in units and meet without gaps: the first unit, the middle two
        // without scenery, then the last, covering all four.
        longChunk._environmentSegments = {{ChunkEnvironmentFlags::Default, 0, 1},
                                          {ChunkEnvironmentFlags::NoEnvironment, 1, 3},
                                          {ChunkEnvironmentFlags::Default, 3, 4}};
        LevelChunkData& breather = Chunk("Breather", 1);

        auto& mix = Section<RandomSection>("Mix");
        mix._id = 10;
        // Four chunks are listed below, so there is still a choice once the previous one is ruled
        // out.
        mix._noRepeat = true;
        mix._weight = 3.0f;
        for (LevelChunkData* chunk : {&coins, &blocks, &mirror, &breather}) {
            mix._chunks.emplace_back();
            mix._chunks.back()._levelChunkData = chunk;
        }
        auto& set = Section<CompositionSection>("Set");
        // Passing false keeps this section and the next out of the scheduler's own list, so they
        // are reached only through the composition.
        auto& stretch = Section<SequentialSection>("Stretch", false);
        stretch._chunkList = {&longChunk, &breather, &coins};
        auto& wallOfBlocks = Section<SingleSection>("Wall", false);
        wallOfBlocks._chunk = &blocks;
        // With equal priorities the choice falls to the tie-break, which costs random draws.
        set._levelSections = {{&stretch, 1}, {&wallOfBlocks, 1}};

        // Must come last: it initialises the systems, which need the theme, pickups and scheduler
        // filled in above.
        Start(seed);
    }

    // One frame of a point running at the player's speed: the track it asked for, then a line
    // per placed or removed chunk with what it shows, and the track objects after the frame.
    void Run(float dt) {
        const float z = playerObject->transform().local_position().z;
        MovePlayerTo(z + MovementUtils::GetVelocityAt(z, movement) * dt);
        // Frame returns copies and clears the bus, so an event is recorded once.
        const std::vector<LevelChunkEvent> events = Frame();
        for (const LevelChunkEvent& e : events) {
            Events << (e.IsSpawn ? '+' : '-') << e.Chunk->name() << '@' << Rounded(e.Chunk->transform().position().z)
                   << '\n';
            if (e.IsSpawn) Describe(*e.Chunk);
        }
        // Frames without events leave no trace, so the text grows with the chunks placed and
        // removed rather than with the number of frames.
        if (events.empty()) return;
        for (const auto& object : Level().ActiveObjects)
            Content << object->name() << '@' << Rounded(object->transform().position().z) << ' ';
        Content << '\n';
        // Counts placements only; removals are in the event text but not here.
        Spawned +=
            static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.IsSpawn; }));
    }

    // Covers everything recorded since construction, so compare hashes only after the same
    // sequence of Run calls.
    std::int32_t EventsHash() const { return plat::stable_string_hash(Events.str()); }
    std::int32_t ContentHash() const { return plat::stable_string_hash(Content.str()); }

    std::ostringstream Events;
    std::ostringstream Content;
    int Spawned = 0;

private:
    // Hundredths as whole numbers keep tiny float noise out of the text: 12.5 becomes 1250, and
    // both 0.001 and -0.001 become 0.
    static long Rounded(float value) { return std::lround(value * 100.0f); }

    void Pickup(common::DataTag tag) {
        auto root = plat::SceneObject::create_detached("Pickup" + std::to_string(tag._id));
        auto& provider = root->add_component<TriggerComponentProvider>();
        // The pickup refers to its own root. That reference survives the move below, since only
        // the owning pointer changes hands and the object stays where it is.
        provider.Value().PickupObject = *root;
        root->add_component<ConvertToEntity>().LoadComponents(false);
        Prefab(tag, std::move(root));
    }
    // The active objects of the chunk's subtree, where they stand.
    void Describe(plat::SceneObject& chunk) {
        chunk.for_each_in_subtree(
            [this](plat::SceneObject& o) {
                // Skipping inactive objects means that the text holds what is actually shown, so a
                // different draw gives a different line.
                if (!o.active_in_hierarchy()) return;
                const plat::Vec3 p = o.transform().position();
                Content << o.name() << '(' << Rounded(p.x) << ',' << Rounded(p.y) << ',' << Rounded(p.z) << ") ";
            },
            false);
        Content << '\n';
    }
};

}  // namespace zarn::tubeway2::testing

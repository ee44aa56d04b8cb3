/*
 * Draws the child transforms in a seeded random order and lays them out one after another along z.
 * Shuffle() moves the parent to the origin, places the children by a running length, and then puts
 * the parent back, which carries them along.
 */
#include "level/art/art_shuffle_chunk_children.hpp"

#include <algorithm>
#include <vector>

#include "level/model/chunks/i_chunk.hpp"
#include "level/model/levels.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ArtShuffleChunkChildren::Shuffle() {
    // Created on the first call only; later calls go on with the same randomizer instead of
    // starting again from _seed.
    if (!_randomizer)
        _randomizer =
            std::make_shared<common::DeterministicRandomizer>(std::make_shared<std::vector<std::int32_t>>(4, 0), _seed);
    // set_position() on a child works in world space, so with the parent at the origin the running
    // sum doubles as the offset from the parent.
    z_offset = transform().position();
    transform().set_position(plat::Vec3(0.0f));

    // The list is taken once, because set_sibling_index() below changes the order of the children
    // while the loop runs.
    const std::vector<plat::Transform*> listed = transform().children();
    std::vector<std::shared_ptr<const IWeightedRandom<plat::Handle<plat::Transform>>>> entries;
    entries.reserve(listed.size());
    for (plat::Transform* child : listed)
        entries.push_back(std::make_shared<WeightedEntry<plat::Handle<plat::Transform>>>(1.0f, *child));
    WeightedLoopedNoRepeatList<plat::Handle<plat::Transform>> order(entries, _randomizer);

    float sum = 0.0f;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        plat::Transform& child = order.Next().get();
        const auto position = std::find(listed.begin(), listed.end(), &child) - listed.begin();
        // Two children can be involved here: with A, B, C listed and C drawn first, A gets sibling
        // index 2 while C is placed at z 0.
        listed[i]->set_sibling_index(static_cast<std::size_t>(position));
        child.set_position({0.0f, 0.0f, sum});
        const IChunk* chunk = child.owner().get_component<IChunk>();
        // If the first drawn child adds 30, the second starts at z 30. Children without an IChunk
        // count as one standard unit.
        sum += chunk ? chunk->EndAnchorPosition().z : Levels::ChunkUnitLength;
    }
    transform().set_position(z_offset);
}

// Makes the seed, the saved position and Shuffle() reachable by name; _randomizer is not among
// them.
void ArtShuffleChunkChildren::reflect(plat::TypeBuilder<ArtShuffleChunkChildren>& t) {
    t.field("MinChunkLength", &ArtShuffleChunkChildren::MinChunkLength)
        .field("_seed", &ArtShuffleChunkChildren::_seed)
        .field("z_offset", &ArtShuffleChunkChildren::z_offset)
        .method("Shuffle", &ArtShuffleChunkChildren::Shuffle);
}

}  // namespace zarn::tubeway2

/*
 * Turns the authored templates into a list of chunk components, draws a stretch from that list and
 * fills the pool with copies. Drawing and prepooling both begin with GetAllChunks, so they work
 * from the same candidates in the same authored order.
 */
#include "level/legacy/support/sample_section.hpp"

#include "level/legacy/generator/level_chunk_old.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner::testing {

void SampleSection::Prepool(gamecore::DataContainer& data) {
    std::vector<plat::SceneObject*> copies;
    for (LevelChunk_Old* chunk : GetAllChunks()) {
        for (std::int32_t i = 0; i < _preloadCount; ++i)
            copies.push_back(&gamecore::PoolManager::Spawn(chunk->owner(), data));
        // Copies go back after the whole batch is out; returned one by one, a copy could serve the
        // next Spawn and the pool would not grow to _preloadCount.
        for (plat::SceneObject* copy : copies) gamecore::PoolManager::Despawn(*copy);
        copies.clear();
    }
}

plat::async::Task<> SampleSection::GetChunks(std::vector<LevelChunk_Old*>& chunks,
                                             gamecore::ZarnRandomInstance& random) {
    const std::vector<LevelChunk_Old*> all = GetAllChunks();
    if (all.empty()) co_return;
    // The key rests on the owner's name and the index, so renaming the owner changes the draws.
    // Picks are independent: one candidate with _count 3 is pushed three times.
    const std::int32_t key = plat::stable_string_hash(owner().name());
    for (std::int32_t i = 0; i < _count; ++i)
        chunks.push_back(random.RandomElement(gamecore::DeterminismKey(key, i, 0, 0), all));
}

std::vector<LevelChunk_Old*> SampleSection::GetAllChunks() const {
    std::vector<LevelChunk_Old*> all;
    // Null entries and templates without the component on their root drop out; a template listed
    // twice stays twice.
    for (const plat::Template* chunk : _chunks)
        if (LevelChunk_Old* root = chunk ? chunk->root_component<LevelChunk_Old>() : nullptr) all.push_back(root);
    return all;
}

void SampleSection::reflect(plat::TypeBuilder<SampleSection>& t) {
    t.field("_chunks", &SampleSection::_chunks).field("_count", &SampleSection::_count);
}

}  // namespace zarn::runner::testing

/*
 * Checks ahead of a run which tags the themes cannot serve. It first walks the subtree of each
 * chunk the scheduler lists and gathers distinct tags with the place where each was first met,
 * then looks every gathered tag up in every theme. Nothing is spawned, and the chunks are only
 * read.
 */
#include "level/content/unresolved_themed_tags.hpp"

#include <algorithm>

#include "level/content/entity_themed_spawn_data.hpp"
#include "level/content/pickup_spawn_data.hpp"
#include "level/content/themed_spawn.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

namespace {

// Holds plain pointers into the chunk templates, so it is good only within the call; the names are
// copied into strings for the result.
struct SpawnedTag {
    common::DataTag Tag;
    const plat::SceneObject* Chunk;
    const plat::SceneObject* Node;
};

// The tags one themed node may ask for.
std::vector<common::DataTag> TagsOf(const plat::Component& node, const PickupSpawnConfig* pickups) {
    std::vector<common::DataTag> tags;
    if (const auto* themed = dynamic_cast<const ThemedSpawn*>(&node)) {
        tags.push_back(themed->_dataTag);
        // Every override counts, whether or not it applies now, because that depends on the state
        // of a run, such as the repeater's current index.
        for (const plat::Handle<ThemedSpawnOverride>& entry : themed->_override)
            if (const ThemedSpawnOverride* override_ = entry.try_get()) tags.push_back(override_->GetOverrideDataTag());
    } else if (const auto* pickup = dynamic_cast<const PickupSpawnData*>(&node);
               pickup && pickup->_dataTag == common::DataTag()) {
        if (pickups)
            for (const PickupSpawnConfig::PickupSpawn& spawn : pickups->PickupSpawns()) tags.push_back(spawn.Data());
        // Added even without a pickup config, so such a node yields at least this one tag.
        tags.push_back(PickupSpawnConfig::FallbackPickupTag());
    } else if (const auto* entity = dynamic_cast<const EntityThemedSpawnData*>(&node)) {
        tags.push_back(entity->_dataTag);
    }
    return tags;
}

}  // namespace

std::vector<UnresolvedThemedTag> UnresolvedThemedTags(LevelScheduler& scheduler, const PickupSpawnConfig* pickups,
                                                      const std::vector<ThemeConfig*>& themes) {
    std::vector<plat::Handle<LevelChunkData>> chunks;
    scheduler.GetAllChunks(chunks);
    std::vector<SpawnedTag> spawned;
    for (const plat::Handle<LevelChunkData>& handle : chunks) {
        LevelChunkData* chunk = handle.try_get();
        if (!chunk) continue;
        // A tag already gathered is not added again, so the first chunk in the scheduler's order,
        // and the first node within it, is the one reported.
        chunk->owner().for_each_in_subtree([&](plat::SceneObject& object) {
            for (const plat::Component* node : object.components())
                for (const common::DataTag tag : TagsOf(*node, pickups))
                    if (std::none_of(spawned.begin(), spawned.end(), [&](const SpawnedTag& s) { return s.Tag == tag; }))
                        spawned.push_back({tag, &chunk->owner(), &object});
        });
    }
    std::vector<UnresolvedThemedTag> unresolved;
    // Two themes and three tags make six lookups and at most six entries, grouped by theme. The
    // theme pointers must not be null.
    for (ThemeConfig* theme : themes)
        for (const SpawnedTag& s : spawned)
            if (!theme->FindReferencedPrefab(s.Tag))
                unresolved.push_back({theme, s.Tag, s.Chunk->name(), s.Node->name()});
    return unresolved;
}

}  // namespace zarn::tubeway2

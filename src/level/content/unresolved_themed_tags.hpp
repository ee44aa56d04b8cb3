#pragma once

#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

class LevelScheduler;
class PickupSpawnConfig;
class ThemeConfig;

// A tag that a chunk of a scheduler asks the active theme for and that a theme's chain does not
// lend: the run spawns nothing there and logs "Could not find Prefab to instantiate ...".
struct UnresolvedThemedTag {
    ThemeConfig* Theme = nullptr;
    common::DataTag Tag;
    std::string Chunk;  // the first chunk that spawns it
    std::string Node;   // and its node there
};

// Every tag the themed nodes of every chunk the scheduler may give can spawn (a themed spawn's
// tag and its overrides', an entity spawn's tag, for a pickup spawn without one the configured
// pickups and the fallback), looked up in every theme as the run looks it up. One entry per
// theme and tag.
std::vector<UnresolvedThemedTag> UnresolvedThemedTags(LevelScheduler& scheduler, const PickupSpawnConfig* pickups,
                                                      const std::vector<ThemeConfig*>& themes);

}  // namespace zarn::tubeway2

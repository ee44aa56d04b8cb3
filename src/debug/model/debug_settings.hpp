#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The debug tools' stored settings. Only what start-up and the wiring read is here so far;
// the debug tools add the rest (and their stored form) when they land.
struct DebugSettings {
    bool ShowFPSSimplifed = false;
    std::int32_t LevelSchedulerID = -1;  // -1 or less: not set
    std::int32_t ThemeConfigID = -1;     // -1 or less: not set
    bool Invincibility = false;          // every recoverable hit is forgiven
    bool InfiniteReviveEnabled = false;  // a revive is always offered
    bool TapForBoard = false;            // every tap fills the board charge and rides
    bool ShowColliders = false;          // collider views are shown (the rig's collider camera)
    bool MusicEnabled = true;            // the player's music switch
    bool SfxEnabled = true;              // the player's sound switch
};

}  // namespace zarn::tubeway2

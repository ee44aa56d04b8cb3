#pragma once

// The main road's shipped script and what `make run` plays it with.
namespace zarn::testing {

inline constexpr const char* kMainRoadScript = ZARN_SOURCE_DIR "/app/scripts/main-road";
// The seed `make run` plays the road with, and the hash of the road's canonical log it prints.
inline constexpr int kMainRoadSeed = 7;
inline constexpr const char* kMainRoadHash = "3c9d1ffe3e9d34bdbd8a1fc97bcdc14f31c4dabe";

}  // namespace zarn::testing

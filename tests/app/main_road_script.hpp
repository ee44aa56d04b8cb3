#pragma once

// The main road's shipped script and what `make run` plays it with.
namespace zarn::testing {

inline constexpr const char* kMainRoadScript = ZARN_SOURCE_DIR "/app/scripts/main-road";
// The seed `make run` plays the road with, and the hash of the road's canonical log it prints.
inline constexpr int kMainRoadSeed = 7;
inline constexpr const char* kMainRoadHash = "f1c1415fffadb5fa126c1246bda4a30d20dc6892";

}  // namespace zarn::testing

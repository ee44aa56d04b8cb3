#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/object_limit.hpp"

namespace plat {

class Engine;

// The project settings the engine starts with, from <package>/engine.json:
//
//   {
//     "layers": {"8": "Character", "9": "Ground"},   index (0..31) to name
//     "qualityLevels": ["Low", "Medium", "High"], "qualityLevel": 2,
//     "screen": {"width": 1440, "height": 3200},
//     "targetFrameRate": 60,
//     "maxObjectsPerInstance": 100000,               see object_limit.hpp
//     "device": {"model": "...", "kind": "Handheld", "uniqueIdentifier": "...",
//                "operatingSystem": "...", "locale": "en-US", "language": "en"}
//   }
//
// Every key is optional. Applies what is valid and returns the problems (file
// "package/engine.json"); a missing file is no problem. install_assets calls it at start-up.
std::vector<ContentProblem> apply_engine_settings(Engine& engine, const std::filesystem::path& package_dir);
// The same checks, applying nothing.
std::vector<ContentProblem> check_engine_settings(const std::filesystem::path& package_dir);
// "maxObjectsPerInstance" when it is valid, else kDefaultObjectLimit. A catalog takes it from the
// first content folder it mounts, so content-check builds with the game's limit.
std::uint64_t object_limit_setting(const std::filesystem::path& package_dir);

}  // namespace plat

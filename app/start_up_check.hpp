#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/asset_catalog.hpp"

namespace plat {
class Engine;
}

namespace zarn::app {

// What start-up would fail to load from a content folder: the first scene (by address or GUID),
// the game references its entry point names, and every level scheduler and theme those list
// (start-up preloads the first of each); and what the game fails on or plays wrong with what
// they name: a theme that cannot become the active one, a tag the schedulers' chunks spawn that
// a theme does not lend, a character effect its theme or a rig lacks, a screen the game loads
// that is not set. One problem per failure, naming the file and the object and the cause; empty
// when the game can start. Register every type first.
std::vector<plat::ContentProblem> check_start_up(plat::Engine& engine, const std::filesystem::path& content_dir,
                                                 const std::string& first_scene);

}  // namespace zarn::app

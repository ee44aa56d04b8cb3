#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/asset_catalog.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::app {

// Every check content-check runs on a content folder, in the order it prints them: the assets
// and their types' rules, what start-up and the run load from the first scene on, the font maps,
// the localization and the audio bank catalogue. Register every type first.
std::vector<plat::ContentProblem> check_content_folder(plat::Engine& engine, const std::filesystem::path& content_dir,
                                                       const std::string& first_scene);

}  // namespace zarn::app

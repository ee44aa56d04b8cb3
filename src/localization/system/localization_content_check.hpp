#pragma once

#include <filesystem>
#include <vector>

#include "platform/assets/asset_catalog.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::localization {

// What the localization meets in a content folder, read with the game's own readers: the
// shipped "zarn.localization" settings, the language manifest and the translation of every
// language it lists (the engine's catalog, mounted on the folder when it has none), that the
// language start-up loads has a translation, and that every plural text (a text that holds the
// plural delimiter in some language) has as many forms as its language's rule.
std::vector<plat::ContentProblem> CheckLocalization(plat::Engine& engine, const std::filesystem::path& content_dir);

}  // namespace zarn::localization

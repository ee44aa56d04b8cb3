#pragma once

#include <filesystem>
#include <vector>

#include "platform/assets/asset_catalog.hpp"

namespace plat {

class Engine;

// Everything wrong with a content folder, loaded through a catalog of its own over the engine's
// type registry (register every type first): the registrations' own problems, the index's
// (unreadable files, bad envelopes, duplicate GUIDs or addresses), package/engine.json's, and
// each asset's (AssetCatalog::check), and what the content rules of registered types
// (TypeInfo::content_rule) find: those of component types in the templates, those of asset types
// in each asset of that type. Empty when the content is clean.
std::vector<ContentProblem> check_content(Engine& engine, const std::filesystem::path& content_dir);

}  // namespace plat

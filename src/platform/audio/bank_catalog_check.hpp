#pragma once

#include <vector>

#include "platform/assets/asset_catalog.hpp"

namespace plat::audio {

// What keeps the middleware from taking the content's audio bank catalogue (the resource
// AudioMiddleware::kCatalogResource), so that the game would play without sound: no catalogue,
// one that does not load, or one with problems (AudioBankCatalog::problems). Empty when usable.
std::vector<ContentProblem> check_bank_catalog(AssetCatalog& catalog);

}  // namespace plat::audio

#pragma once

#include <vector>

#include "platform/assets/asset_catalog.hpp"

namespace plat {
class AssetCatalog;
}

namespace zarn::userattribution {

// Start-up fails without the build's attribution configuration: a content folder must ship it,
// and it must load as a configuration record.
std::vector<plat::ContentProblem> CheckAttributionConfiguration(plat::AssetCatalog& catalog);

}  // namespace zarn::userattribution

/*
 * Tries to load the active provider configuration and turns a failure into one content problem
 * that carries the captured console texts. An empty result means that it loaded.
 */
#include "services/attribution/attribution_configuration_check.hpp"

#include <string>

#include "platform/assets/asset_catalog.hpp"
#include "platform/base/console.hpp"
#include "services/attribution/provider_configuration.hpp"
#include "services/attribution/user_attribution_providers.hpp"

namespace zarn::userattribution {

std::vector<plat::ContentProblem> CheckAttributionConfiguration(plat::AssetCatalog& catalog) {
    const std::string path(UserAttributionConstants::ActiveProviderConfigurationPath);
    const std::string file = "resources/" + path + ".asset.json";
    // A resource that does not load says why on the console only.
    plat::ConsoleCapture load;
    if (catalog.load_resource<ProviderConfiguration>(path)) return {};
    std::string why;
    // Texts "a" and "b" become ": a; b"; with no text the message ends after the step's name.
    for (const std::string& line : load.texts()) why += (why.empty() ? ": " : "; ") + line;
    return {plat::ContentProblem{
        file, "$", "no user-attribution configuration loads, so start-up fails at \"user-attribution\"" + why}};
}

}  // namespace zarn::userattribution

/*
 * Runs the separate content checks one after another and joins their problems into a single list,
 * which keeps the order of the calls. The first four take the engine and the folder path; the last
 * two share a catalog mounted here.
 */
#include "content_checks.hpp"

#include "localization/fonts/font_fallback_maps_check.hpp"
#include "localization/system/localization_content_check.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/audio/bank_catalog_check.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "services/attribution/attribution_configuration_check.hpp"
#include "start_up_check.hpp"

namespace zarn::app {

std::vector<plat::ContentProblem> check_content_folder(plat::Engine& engine, const std::filesystem::path& content_dir,
                                                       const std::string& first_scene) {
    std::vector<plat::ContentProblem> problems = plat::check_content(engine, content_dir);
    const auto append = [&](const std::vector<plat::ContentProblem>& more) {
        problems.insert(problems.end(), more.begin(), more.end());
    };
    append(check_start_up(engine, content_dir, first_scene));
    append(localization::CheckFontFallbackMaps(engine, content_dir));
    append(localization::CheckLocalization(engine, content_dir));
    // Declared before the catalog, so the capture is already in place when the folder mounts and
    // outlives the catalog when the function returns.
    const plat::ConsoleCapture quiet;
    plat::AssetCatalog catalog(engine);
    catalog.mount(content_dir);
    append(plat::audio::check_bank_catalog(catalog));
    append(userattribution::CheckAttributionConfiguration(catalog));
    return problems;
}

}  // namespace zarn::app

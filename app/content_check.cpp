// content-check: loads every asset of a content folder through a catalog with all registered
// types, then what start-up and the run load (the first scene, its game references, the level
// schedulers and themes they list, the screens of their UI references, the characters' effects),
// the shipped localization (settings, font maps, manifest and translations) and the audio bank
// catalogue, and prints one line per problem ("<file>: <path>: <problem>"; warnings say so). Exit
// code 0 when the content has no problem (warnings allowed), 1 when it has, 2 when it cannot run.
// CI runs it on content/ (the content.check test).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "localization/fonts/font_fallback_maps_check.hpp"
#include "localization/system/localization_content_check.hpp"
#include "options.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/audio/bank_catalog_check.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "register_all_types.hpp"
#include "start_up_check.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: content-check <content folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    if (!std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "content-check: %s is not a folder\n", dir.string().c_str());
        return 2;
    }
    try {
        plat::Engine engine;
        zarn::register_all_types(engine.type_registry());
        auto problems = plat::check_content(engine, dir);
        const auto start_up = zarn::app::check_start_up(engine, dir, zarn::app::kDefaultFirstScene);
        problems.insert(problems.end(), start_up.begin(), start_up.end());
        const auto font_maps = zarn::localization::CheckFontFallbackMaps(engine, dir);
        problems.insert(problems.end(), font_maps.begin(), font_maps.end());
        const auto localization = zarn::localization::CheckLocalization(engine, dir);
        problems.insert(problems.end(), localization.begin(), localization.end());
        {
            const plat::ConsoleCapture quiet;
            plat::AssetCatalog catalog(engine);
            catalog.mount(dir);
            const auto audio = plat::audio::check_bank_catalog(catalog);
            problems.insert(problems.end(), audio.begin(), audio.end());
        }
        std::size_t errors = 0;
        for (const plat::ContentProblem& p : problems) {
            std::printf("%s\n", p.to_string().c_str());
            if (!p.warning) ++errors;
        }
        std::fprintf(stderr, "content-check: %zu problem(s), %zu warning(s) in %s\n", errors, problems.size() - errors,
                     dir.string().c_str());
        return errors == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content-check: %s\n", e.what());
        return 2;
    }
}

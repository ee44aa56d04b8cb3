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

#include "content_checks.hpp"
#include "options.hpp"
#include "platform/engine/engine.hpp"
#include "register_all_types.hpp"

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
        const auto problems = zarn::app::check_content_folder(engine, dir, zarn::app::kDefaultFirstScene);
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

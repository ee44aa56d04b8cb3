// content-check: loads every asset of a content folder through a catalog with all registered
// types and prints one line per problem ("<file>: <path>: <problem>"). Exit code 0 when the
// content is clean, 1 when it is not, 2 when it cannot run. CI runs it on content/.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/assets/content_check.hpp"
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
        const auto problems = plat::check_content(engine, dir);
        for (const plat::ContentProblem& p : problems) std::printf("%s\n", p.to_string().c_str());
        std::fprintf(stderr, "content-check: %zu problem(s) in %s\n", problems.size(), dir.string().c_str());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content-check: %s\n", e.what());
        return 2;
    }
}

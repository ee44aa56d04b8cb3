// dasher: the game's executable. The game loop is not built yet; until it is, this prints what
// the build holds so far and exits.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/hashing/deterministic_randomizer.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/base/format.hpp"

namespace {

int parse_seed(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--seed") return std::atoi(argv[i + 1]);
    }
    return 42;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zarn::common;
    const int seed = parse_seed(argc, argv);
    std::puts("dasher 0.1.0: the game loop is not built yet; this build holds the core libraries.");
    std::puts(plat::format("DataTags: {0} named tags", static_cast<int>(AllDataTags.size())).c_str());

    DeterministicRandomizer random(std::make_shared<std::vector<std::int32_t>>(4), seed);
    std::string draws;
    for (int i = 0; i < 5; ++i) draws += plat::format("{0} ", random.Range(0, 3));
    std::puts(plat::format("Lanes drawn with seed {0}: {1}", seed, draws).c_str());
    return 0;
}

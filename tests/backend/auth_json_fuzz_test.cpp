// The fuzz target over its seeds and their mutations, with a fixed seed: the libFuzzer run goes
// far wider, but this one runs in every test pass and under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fuzz/auth_json_fuzz.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::testing {
namespace {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(AUTH_JSON_FUZZ_SEEDS))
        seeds.push_back(plat::sys::fs::read_all_text(entry.path()));
    return seeds;
}

// One random edit of the kinds that break JSON: a flipped byte, a cut, a doubled piece, or a
// token put in.
std::string Mutate(std::string text, std::mt19937& random) {
    static const std::vector<std::string> tokens = {"null",       "{",
                                                    "}",          "[",
                                                    "]",          "\"",
                                                    ",",          ":",
                                                    "1e999",      "-1",
                                                    "\\u0000",    "\\ud800",
                                                    "\xff",       "\xEF\xBB\xBF",
                                                    "2147483648", R"("expiresAt":"9999-12-31T23:59:59.9999999Z")"};
    auto at = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            if (!text.empty()) text[at(text.size() - 1)] ^= static_cast<char>(1 << at(7));
            break;
        case 1: {
            const std::size_t from = at(text.size());
            text.erase(from, at(text.size() - from));
            break;
        }
        case 2: {
            const std::size_t from = at(text.size());
            const std::string piece = text.substr(from, at(text.size() - from));
            text.insert(at(text.size()), piece);
            break;
        }
        default: text.insert(at(text.size()), tokens[at(tokens.size() - 1)]); break;
    }
    return text;
}

TEST(AuthJsonFuzz, SeedsAndTheirMutationsReadOrFailAsTheLibrarySays) {
    const std::vector<std::string> seeds = Seeds();
    ASSERT_FALSE(seeds.empty());
    std::mt19937 random(4301);
    for (const std::string& seed : seeds) {
        FuzzAuthJson(seed);
        std::string text = seed;
        for (int i = 0; i < 3000; ++i) {
            // Edits pile up for a while, then start again from the seed.
            text = Mutate(i % 8 == 0 ? seed : text, random);
            FuzzAuthJson(text);
        }
    }
}

}  // namespace
}  // namespace zarn::testing

// Reading the shipped gamedata into its records, against a bare parse of the same bytes into a
// JSON tree. Compare the two bytes_per_second figures for the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/model/citadel/gamedata_objects.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "platform/package/package_files.hpp"

namespace {

// Each pair is the name the record reader gets, then the file to read. The two are listed
// separately because one can't be derived from the other by adding an extension: "mysteryBox" is
// stored as "mysterybox.json".
const char* kObjects[][2] = {{"dashers", "dashers.json"},
                             {"countries", "countries.json"},
                             {"perks", "perks.json"},
                             {"ladders", "ladders.json"},
                             {"mysteryBox", "mysterybox.json"}};

// Both benchmarks call this before their loop, so disk reads stay out of the timings and both work
// on the same bytes in memory.
std::vector<std::pair<std::string, plat::Bytes>> ShippedObjects() {
    const plat::PackageFiles folder(std::string(ZARN_SOURCE_DIR) + "/content/package/citadel/gamedata");
    std::vector<std::pair<std::string, plat::Bytes>> out;
    for (const auto& object : kObjects) out.emplace_back(object[0], folder.read_all_bytes(object[1]));
    return out;
}

std::int64_t TotalBytes(const std::vector<std::pair<std::string, plat::Bytes>>& objects) {
    std::int64_t total = 0;
    for (const auto& [name, bytes] : objects) total += static_cast<std::int64_t>(bytes.size());
    return total;
}

void BM_ReadGamedataCollection(benchmark::State& state) {
    const auto objects = ShippedObjects();
    for (auto _ : state) {
        // The set is moved into the collection at the end of a pass, so the objects and their
        // streams are built anew each time, and that work is part of the measured time.
        std::vector<zarn::citadel::GamedataObject> set;
        for (const auto& [name, bytes] : objects) {
            zarn::citadel::GamedataObject object;
            object.Identifier.Name = name;
            object.Stream = std::make_unique<plat::MemoryStream>(bytes, false);
            // The object owns its stream through a unique_ptr and so can't be copied, only moved.
            set.push_back(std::move(object));
        }
        auto collection =
            zarn::tubeway2::Gamedata::Collection::FromGamedataObjects(zarn::citadel::GamedataObjects(std::move(set)));
        benchmark::DoNotOptimize(collection);
    }
    // Bytes of one pass times the passes: 100 passes over 50,000 bytes report 5,000,000. The bare
    // parse reports the same way, which makes the two rates comparable.
    state.SetBytesProcessed(state.iterations() * TotalBytes(objects));
}
BENCHMARK(BM_ReadGamedataCollection);

void BM_BareJsonParse(benchmark::State& state) {
    const auto objects = ShippedObjects();
    for (auto _ : state) {
        for (const auto& [name, bytes] : objects) {
            // Parses straight from the byte vector, without a stream. Malformed JSON throws here,
            // and each tree is freed within the measured loop.
            auto tree = nlohmann::json::parse(bytes.begin(), bytes.end());
            benchmark::DoNotOptimize(tree);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(objects));
}
BENCHMARK(BM_BareJsonParse);

}  // namespace

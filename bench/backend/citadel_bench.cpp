// The gamedata-service client's checks against the bare work they add to:
// - CalculateSHA1 over 4 MiB in a stream against one OpenSSL SHA-1 call on the same buffer;
//   "ratio" is CalculateSHA1's time over OpenSSL's.
// - reading the shipped gamedata set (manifest and objects) through a (stored, shipped) reader,
//   with every hash check, against reading the same files bare; with an empty store (a first
//   start: each stored read misses) and with the set stored (each read is checked again).
//   "ratio" is the readers' time over the bare reads'.
// Each pair runs alternately in one loop, so both sides see the same cache state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <openssl/sha.h>

#include "backend/citadel/builtin_gamedata_reader.hpp"
#include "backend/citadel/prioritized_gamedata_reader.hpp"
#include "backend/citadel/stored_gamedata_read_writer.hpp"
#include "backend/citadel/validated.hpp"
#include "backend/model/citadel/citadel_json.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/crypto.hpp"
#include "platform/sys/fs.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace citadel = zarn::citadel;
namespace fs = std::filesystem;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs ours and bare alternately once per iteration and reports each one's mean time in
// microseconds and "ratio", ours over bare.
template <class Ours, class Bare>
void Against(benchmark::State& state, const char* oursName, Ours ours, const char* bareName, Bare bare) {
    Clock::duration oursTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        bare();
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[oursName] = Seconds(oursTime) / n * 1e6;
    state.counters[bareName] = Seconds(bareTime) / n * 1e6;
    state.counters["ratio"] = Seconds(oursTime) / Seconds(bareTime);
}

void BM_CalculateSha1AgainstOpenSsl(benchmark::State& state) {
    plat::Bytes buffer(std::size_t{4} << 20);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<std::uint8_t>(i * 131);
    plat::MemoryStream stream(buffer, false);
    Against(
        state, "sha1_us",
        [&] {
            stream.seek(0, plat::SeekOrigin::Begin);
            benchmark::DoNotOptimize(citadel::Validated::CalculateSHA1(stream));
        },
        "openssl_us",
        [&] {
            unsigned char digest[SHA_DIGEST_LENGTH];
            SHA1(buffer.data(), buffer.size(), digest);
            benchmark::DoNotOptimize(digest);
        });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_CalculateSha1AgainstOpenSsl)->Unit(benchmark::kMillisecond);

const fs::path kShipped = fs::path(ZARN_SOURCE_DIR) / "content" / "package" / "citadel" / "gamedata";

void BM_ShippedSetThroughStoredAndShippedAgainstBareReads(benchmark::State& state) {
    plat::ManualClock clock;
    plat::async::Runtime runtime(clock);
    const fs::path folder = fs::temp_directory_path() / ("citadel_bench_" + plat::sys::fs::random_file_name());
    const plat::Bytes manifestBytes = plat::sys::fs::read_all_bytes(kShipped / "manifest.json");
    const std::string manifestText(manifestBytes.begin(), manifestBytes.end());
    const citadel::GamedataIdentifier set{"dasher", plat::sys::hex_lower(plat::sys::sha1(manifestBytes))};
    std::vector<citadel::GamedataObjectIdentifier> objects;
    std::vector<fs::path> files{kShipped / "manifest.json"};
    // Named: a range-for over a member of a temporary would read it after it is gone.
    const std::optional<citadel::GamedataManifest> manifest =
        citadel::CitadelJson::Deserialize<citadel::GamedataManifest>(manifestText);
    for (const auto& [name, entry] : manifest->Objects) {
        objects.emplace_back(set, name, entry.Filename, entry.Key);
        files.push_back(kShipped / citadel::BuiltinGamedataReader::PackageFileName(entry.Filename));
    }

    auto manifests = std::make_shared<zarn::tubeway2::FileStorage>((folder / "manifest").string());
    auto stored = std::make_shared<zarn::tubeway2::FileStorage>((folder / "objects").string());
    if (state.range(0)) {
        plat::MemoryStream manifest(manifestBytes, false);
        manifests->WriteTransactional(set.Key, manifest);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            plat::MemoryStream object(plat::sys::fs::read_all_bytes(files[i + 1]), false);
            stored->WriteTransactional(citadel::StoredGamedataReadWriter::ObjectKey(objects[i]), object);
        }
    }
    citadel::PrioritizedGamedataReader load(
        zarn::common::Log::Null(),
        {std::make_shared<citadel::StoredGamedataReadWriter>(zarn::common::Log::Null(), manifests, stored),
         std::make_shared<citadel::BuiltinGamedataReader>(zarn::common::Log::Null(), plat::PackageFiles(kShipped))});

    // Every read ends at once: the stored and shipped readers do their work before they return.
    auto readAll = [&](plat::async::Task<std::unique_ptr<plat::Stream>> read) {
        if (!read.is_succeeded()) std::abort();
        benchmark::DoNotOptimize(std::move(read).result()->read_to_end());
    };
    Against(
        state, "readers_us",
        [&] {
            readAll(load.ReadManifest(set, {}));
            for (const citadel::GamedataObjectIdentifier& object : objects) readAll(load.ReadObject(object, {}));
        },
        "bare_us",
        [&] {
            for (const fs::path& file : files) benchmark::DoNotOptimize(plat::sys::fs::read_all_bytes(file));
        });
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_ShippedSetThroughStoredAndShippedAgainstBareReads)
    ->ArgName("stored")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

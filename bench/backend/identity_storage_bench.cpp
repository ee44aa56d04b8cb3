// The identity storage (cache off) against the bare minimum doing the same disk work: a
// StoreIdentity then a FetchIdentity, which serialise, encrypt, write through a buffer file,
// fsync, rename, fsync the folder, then read, decrypt and parse, against open + write + fsync +
// rename + fsync of the folder + read of the same number of bytes by hand. "ratio" is storage
// time / bare time. Both run alternately in one loop, so they see the same disk and cache state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "backend/auth/persistent_storage_builder.hpp"
#include "backend/model/auth/auth_stored_identity.hpp"
#include "core/log/log.hpp"
#include "durable_write.hpp"
#include "platform/async/runtime.hpp"
#include "platform/native/memory_key_store.hpp"
#include "platform/sys/crypto.hpp"
#include "platform/sys/fs.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace zarn::auth::meta;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Tokens of the sizes an account service hands out: an opaque refresh token and a signed
// identity token.
AuthStoredIdentity Identity() {
    const std::string refresh = plat::sys::hex_lower(plat::sys::random_bytes(128));
    const std::string identity = plat::sys::hex_lower(plat::sys::random_bytes(450));
    return AuthStoredIdentity{AuthUser{"5f0c6a1e-8d2b-4c1f-9a3e-2b7d9c4e1a60", std::nullopt, std::nullopt,
                                       std::vector<AuthUserLink>{{AuthProvider::Play, "g0123456789"}}},
                              AuthRefreshToken{refresh},
                              AuthIdentityToken{identity, plat::DateTime::from_parts(2026, 3, 1, 12, 0, 0, 1234567)}};
}

// The bare durable save, then a read of it.
void BareDurableWriteAndRead(const std::filesystem::path& folder, const plat::Bytes& data, plat::Bytes& back) {
    zarn::bench::BareDurableSave(folder, data);
    const int in = ::open((folder / "bare").c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || ::read(in, back.data(), back.size()) != static_cast<ssize_t>(back.size())) std::abort();
    ::close(in);
    benchmark::DoNotOptimize(back.data());
}

template <class T>
T Await(plat::async::Runtime& runtime, plat::async::Task<T> task) {
    while (!task.is_done()) runtime.run_frame();
    return task.result();
}

void BM_StoreAndFetchIdentityAgainstBareDurableWriteAndRead(benchmark::State& state) {
    plat::ManualClock clock;
    plat::async::Runtime runtime(clock);
    zarn::bench::TempFolder folder("identity_bench_");
    PersistentStorageBuilder builder("bench");
    builder.DataFolder = folder.Path();
    builder.Keys = std::make_shared<plat::native::MemoryKeyStore>();
    const std::shared_ptr<IAuthStorage> storage = builder.Build(zarn::common::Log::Null());
    const AuthStoredIdentity identity = Identity();
    Await(runtime, storage->StoreIdentity(identity, {}));
    const std::filesystem::path file = folder.Path() / PersistentStorageBuilder::Folder / "bench" / "identity";
    const plat::Bytes bytes = plat::sys::fs::read_all_bytes(file);
    plat::Bytes back(bytes.size());

    Clock::duration storageTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Await(runtime, storage->StoreIdentity(identity, {}));
        const AuthStoredIdentity fetched = Await(runtime, storage->FetchIdentity({}));
        const auto t1 = Clock::now();
        if (!fetched.IsValid()) std::abort();
        BareDurableWriteAndRead(folder.Path(), bytes, back);
        const auto t2 = Clock::now();
        storageTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["storage_us"] = Seconds(storageTime) / n * 1e6;
    state.counters["bare_us"] = Seconds(bareTime) / n * 1e6;
    state.counters["ratio"] = Seconds(storageTime) / Seconds(bareTime);
}
BENCHMARK(BM_StoreAndFetchIdentityAgainstBareDurableWriteAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace

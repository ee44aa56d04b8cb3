// The storage's costs against the bare minimum doing the same work:
// - a durable save (transactional write of a profile-sized document) against open + write +
//   fsync + rename + fsync of the folder by hand; "ratio" is storage time / bare time.
// - the encrypted storage's encryption against OpenSSL's own AES-128-CTR over the same buffer;
//   "ratio" is storage time / OpenSSL time.
// Each pair runs alternately in one loop, so both sides see the same disk and cache state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "durable_write.hpp"
#include "meta/storage/encrypted_file_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/crypto.hpp"
#include "platform/sys/fs.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using zarn::tubeway2::EncryptedFileStorage;
using zarn::tubeway2::FileStorage;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

plat::Bytes Document(std::size_t size) {
    plat::Bytes doc(size);
    for (std::size_t i = 0; i < size; ++i) doc[i] = static_cast<std::uint8_t>('a' + i % 26);
    return doc;
}

using zarn::bench::BareDurableSave;

void BM_DurableSaveAgainstBareFsyncRename(benchmark::State& state) {
    zarn::bench::TempFolder folder("storage_bench_");
    FileStorage storage(folder.Path().string());
    const plat::Bytes document = Document(static_cast<std::size_t>(state.range(0)));
    plat::MemoryStream data(document, false);
    Clock::duration storageTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        data.seek(0, plat::SeekOrigin::Begin);
        const auto t0 = Clock::now();
        storage.WriteTransactional("profile", data);
        const auto t1 = Clock::now();
        BareDurableSave(folder.Path(), document);
        const auto t2 = Clock::now();
        storageTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["storage_us"] = Seconds(storageTime) / n * 1e6;
    state.counters["bare_us"] = Seconds(bareTime) / n * 1e6;
    state.counters["ratio"] = Seconds(storageTime) / Seconds(bareTime);
}
BENCHMARK(BM_DurableSaveAgainstBareFsyncRename)->Arg(4096)->Unit(benchmark::kMicrosecond);

void OpenSslCtr(const plat::Bytes& in, plat::Bytes& out) {
    const plat::Bytes header = plat::sys::random_bytes(32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, header.data() + 16, header.data()) != 1 ||
        EVP_EncryptUpdate(ctx, out.data(), &len, in.data(), static_cast<int>(in.size())) != 1)
        std::abort();
    EVP_CIPHER_CTX_free(ctx);
    benchmark::DoNotOptimize(out.data());
}

void BM_EncryptAgainstOpenSslCtr(benchmark::State& state) {
    const plat::Bytes buffer = Document(static_cast<std::size_t>(state.range(0)));
    plat::MemoryStream input(buffer, false);
    plat::Bytes out(buffer.size());
    Clock::duration storageTime{};
    Clock::duration opensslTime{};
    for (auto _ : state) {
        input.seek(0, plat::SeekOrigin::Begin);
        const auto t0 = Clock::now();
        auto encrypted = EncryptedFileStorage::EncryptStreamData(input);
        benchmark::DoNotOptimize(encrypted.get());
        const auto t1 = Clock::now();
        OpenSslCtr(buffer, out);
        const auto t2 = Clock::now();
        storageTime += t1 - t0;
        opensslTime += t2 - t1;
    }
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(buffer.size());
    state.counters["storage_MBps"] = bytes / Seconds(storageTime) / 1e6;
    state.counters["openssl_MBps"] = bytes / Seconds(opensslTime) / 1e6;
    state.counters["ratio"] = Seconds(storageTime) / Seconds(opensslTime);
}
BENCHMARK(BM_EncryptAgainstOpenSslCtr)->Arg(4096)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

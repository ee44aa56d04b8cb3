#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/async/runtime.hpp"
#include "platform/async/task.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/crypto.hpp"

// What the gamedata-service client's tests share: the fixture files, hashing, and running tasks
// to their end in real time (for the loopback service).
namespace zarn::citadel::testing {

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(ZARN_SOURCE_DIR) / "tests" / "fixtures" / "citadel" / name;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string Fixture(const std::string& name) { return ReadText(FixturePath(name)); }

inline std::string Sha1Of(std::string_view bytes) {
    return plat::sys::hex_lower(plat::sys::sha1(plat::as_bytes(bytes)));
}

inline std::string Text(plat::Stream& stream) {
    const plat::Bytes bytes = stream.read_to_end();
    return std::string(bytes.begin(), bytes.end());
}

// Reference answers and whether each gives the key: trimmed of surrounding white space, only
// exactly a key is one.
struct ReferenceAnswer {
    std::string answer;
    bool accepted;
};
inline std::vector<ReferenceAnswer> ReferenceAnswers(const std::string& key) {
    return {
        {key, true},
        {key + "\n", true},
        {" " + key + " ", true},
        {"\r\n\t" + key + "\r\n", true},
        {"x " + key, false},
        {"release-" + key, false},
        {key + " " + key, false},
        {"0123456789ABCDEF0123456789ABCDEF01234567", false},
        {key.substr(0, 39), false},
        {"", false},
        {" \n", false},
    };
}

// Starts every thread's work at the same moment and joins them.
template <class F>
void AllAtOnce(int threads, F work) {
    std::atomic<bool> go{false};
    std::vector<std::thread> started;
    for (int t = 0; t < threads; ++t)
        started.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            work(t);
        });
    go = true;
    for (std::thread& thread : started) thread.join();
}

// Runs frames of the runtime until the task ends; false after the limit.
template <class T>
bool Finish(plat::async::Runtime& runtime, const plat::async::Task<T>& task,
            std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!task.is_done() && std::chrono::steady_clock::now() < until) {
        runtime.run_frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.is_done();
}

}  // namespace zarn::citadel::testing

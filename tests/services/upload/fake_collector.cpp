/*
 * Plays the server side of an upload on a loopback HTTP server and answers from a script. A posted
 * request takes the next scripted answer, or the fallback once the script has run out, and is
 * recorded along with it. Tests read the records as copies. One lock guards script, fallback and
 * records, since requests and test code may run on different threads.
 */
#include "fake_collector.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/guid.hpp"

namespace zarn::analytics::testing {

using plat::testing::LoopbackReply;
using plat::testing::LoopbackRequest;

FakeCollector::FakeCollector() {
    _server.route("POST", Path, [this](const LoopbackRequest& request) { return Reply(request); });
}

// Replaces what is left of an earlier script, while requests already recorded stay.
void FakeCollector::Script(std::vector<Answer> answers, Answer after) {
    std::lock_guard lock(_lock);
    _script.assign(answers.begin(), answers.end());
    _after = after;
}

LoopbackReply FakeCollector::Reply(const LoopbackRequest& request) {
    Answer answer;
    {
        std::lock_guard lock(_lock);
        if (!_script.empty()) {
            answer = _script.front();
            _script.pop_front();
        } else {
            answer = _after;
        }
        // Recorded under the lock that took the answer, so records and script keep the same order.
        // A stall or a close is noted as status 0.
        _received.push_back(Received{request.method, request.path, request.headers, request.body,
                                     answer.What == Answer::Kind::Status ? answer.Status : 0});
    }
    switch (answer.What) {
        case Answer::Kind::Stall: return LoopbackReply::silent();
        case Answer::Kind::Close: return LoopbackReply::close_without_answer();
        case Answer::Kind::Status: break;
    }
    return LoopbackReply::with_status(answer.Status, "{}");
}

std::vector<FakeCollector::Received> FakeCollector::Requests() const {
    std::lock_guard lock(_lock);
    return _received;
}

std::size_t FakeCollector::Count() const {
    std::lock_guard lock(_lock);
    return _received.size();
}

bool FakeCollector::WaitForCount(std::size_t n, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // More than n requests also end the wait, so an exact number needs a separate check of Count.
    while (Count() < n) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::optional<std::string> FakeCollector::Gunzip(const std::string& bytes) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zarn-collector-" + plat::Guid::random().to_string() + ".gz");
    std::ofstream(file, std::ios::binary) << bytes;
    std::optional<std::string> text;
    if (FILE* pipe = ::popen(("gzip -dc < '" + file.string() + "'").c_str(), "r")) {
        std::string out;
        std::array<char, 4096> buffer{};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
        // Output is accepted only if gzip exits with 0; a damaged body gives no text rather than
        // the part unpacked so far.
        if (::pclose(pipe) == 0) text = std::move(out);
    }
    std::filesystem::remove(file);
    return text;
}

std::optional<std::vector<std::string>> FakeCollector::EventIds(const std::string& json) {
    // With exceptions turned off, bad text gives a discarded value, which the next check turns
    // into an empty result.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("events") || !parsed["events"].is_array())
        return std::nullopt;
    std::vector<std::string> ids;
    for (const nlohmann::json& event : parsed["events"]) {
        // One event without a text id voids the whole list, so a malformed body cannot pass for a
        // shorter one.
        if (!event.is_object() || !event.contains("event_id") || !event["event_id"].is_string()) return std::nullopt;
        ids.push_back(event["event_id"].get<std::string>());
    }
    return ids;
}

}  // namespace zarn::analytics::testing

/*
 * Runs an HTTPS loopback server whose replies sit in a map keyed by decoded path. Serve, Fail,
 * Stall and Cut end in Answer, which stores the reply and registers a path's routes the first time
 * it is seen. A GET handler looks its reply up when a request comes in, so a later change takes
 * effect without a new route. The path builders derive their paths from URL's addresses, so a test
 * names a path as URL encodes it. The mutex guards the map, which tests and handlers share.
 */
#include "loopback_gamedata_service.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "backend/model/citadel/citadel_json.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/url.hpp"
#include "backend/model/http/http_requester.hpp"
#include "core/log/logs.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::citadel::testing {

namespace {

using plat::testing::LoopbackReply;
using plat::testing::LoopbackRequest;

// The server matches decoded paths.
std::string Decoded(std::string_view path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A percent sign counts as an escape only with two characters after it: "%2B" becomes "+",
        // while a trailing "%4" is copied as it stands. Two characters that do not start with a
        // hex digit make stoi throw. A plain "+" stays a plus, not a space.
        if (path[i] == '%' && i + 2 < path.size()) {
            out += static_cast<char>(std::stoi(std::string(path.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

// An unreadable file fails the test but does not stop it; the caller goes on with an empty string.
// Binary mode keeps the bytes exact, which the manifest's SHA-1 depends on.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

LoopbackGamedataService::LoopbackGamedataService(const std::filesystem::path& folder)
    : LoopbackGamedataService(folder, Client()) {}

// The server is built from the certificate, so the certificate has to be declared, and therefore
// built, before it.
LoopbackGamedataService::LoopbackGamedataService(const std::filesystem::path& folder, Client client)
    : _client(std::move(client)),
      _certificate(folder, "gamedata"),
      _server(std::make_unique<plat::testing::LoopbackHttpServer>(_certificate)) {}

std::string LoopbackGamedataService::Host() const { return "127.0.0.1:" + std::to_string(_server->port()); }

ClientIdentifier LoopbackGamedataService::Identifier(std::string variant) const {
    return ClientIdentifier(_client.Game, _client.Version, _client.Platform, _client.Secret, std::move(variant));
}

std::shared_ptr<http::IHttpRequester> LoopbackGamedataService::Requester(plat::Duration timeout) const {
    plat::net::CurlHttpClientSettings settings;
    // The service's own certificate file is the CA file, without which the client could not verify
    // the test certificate.
    settings.ca_file = _certificate.certificate_file();
    auto config = http::HttpRequester::Configuration::Default();
    config->Timeout = timeout;
    return std::make_shared<http::HttpRequester>(common::Logs::HTTP(),
                                                 std::make_shared<plat::net::CurlHttpClient>(settings), config);
}

std::string LoopbackGamedataService::ClientManifestPath(std::string_view variant) const {
    const std::string host = Host();
    const std::string address =
        variant.empty() ? URL::ForClientManifest(host, _client.Game, _client.Version, _client.Platform, _client.Secret)
                        : URL::ForClientManifestVariant(host, _client.Game, _client.Version, _client.Platform,
                                                        _client.Secret, variant);
    return address.substr(("https://" + host).size());
}

std::string LoopbackGamedataService::GamedataManifestPath(std::string_view key) const {
    return URL::ForGamedataManifest(Host(), _client.Game, key).substr(("https://" + Host()).size());
}

std::string LoopbackGamedataService::ObjectPath(std::string_view key, std::string_view file) const {
    return URL::ForGamedataObject(Host(), _client.Game, key, file).substr(("https://" + Host()).size());
}

std::string LoopbackGamedataService::ReferencePath(std::string_view name) const {
    return URL::ForGamedataReference(Host(), _client.Game, name).substr(("https://" + Host()).size());
}

void LoopbackGamedataService::ServeClientManifest(std::string body, std::string_view variant) {
    Serve(ClientManifestPath(variant), std::move(body));
}

std::string LoopbackGamedataService::ServeSet(const std::filesystem::path& folder) {
    const std::string manifest = ReadFile(folder / "manifest.json");
    const std::string key = plat::sys::hex_lower(plat::sys::sha1(plat::as_bytes(manifest)));
    // The manifest is served before it is parsed, so one that does not parse is still answered
    // under its key, just without objects.
    Serve(GamedataManifestPath(key), manifest);
    const std::optional<GamedataManifest> parsed = CitadelJson::Deserialize<GamedataManifest>(manifest);
    // The address keeps the case of Filename while the file on disk is looked up in lower case. A
    // missing file fails the test and leaves an empty body at its address.
    if (parsed)
        for (const auto& [name, entry] : parsed->Objects)
            Serve(ObjectPath(key, entry.Filename), ReadFile(folder / Lower(entry.Filename)));
    return key;
}

void LoopbackGamedataService::ServeReference(std::string_view name, std::string body) {
    Serve(ReferencePath(name), std::move(body));
}

void LoopbackGamedataService::Serve(const std::string& path, std::string body) {
    Answer(path, LoopbackReply::ok(std::move(body), "application/octet-stream"));
}

void LoopbackGamedataService::Fail(const std::string& path, int status) {
    Answer(path, LoopbackReply::with_status(status, "failed on purpose"));
}

void LoopbackGamedataService::Stall(const std::string& path) { Answer(path, LoopbackReply::silent()); }

void LoopbackGamedataService::Cut(const std::string& path, std::size_t bytes) {
    // Body takes and releases the mutex before Answer locks it again; the mutex is not recursive,
    // so the two must not overlap. A path without a reply yet gives an empty body to cut, so serve
    // it first.
    Answer(path, LoopbackReply::partial_body(Body(path), bytes));
}

std::size_t LoopbackGamedataService::Count(const std::string& path) const { return _server->count(Decoded(path)); }

std::size_t LoopbackGamedataService::TotalCount() const { return _server->total_count(); }

std::string LoopbackGamedataService::Body(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto found = _replies.find(Decoded(path));
    return found == _replies.end() ? std::string() : found->second.body;
}

void LoopbackGamedataService::Answer(const std::string& path, LoopbackReply reply) {
    const std::string decoded = Decoded(path);
    bool added = false;
    {
        std::lock_guard lock(_mutex);
        // The second member is true for a new key and false when a reply was replaced.
        added = _replies.insert_or_assign(decoded, std::move(reply)).second;
    }
    if (!added) return;
    // The handler outlives this call, so it holds its own copy of the path.
    _server->route("GET", decoded, [this, decoded](const LoopbackRequest& request) {
        EXPECT_TRUE(request.body.empty()) << "a GET with a body: " << request.path;
        EXPECT_FALSE(request.headers.contains("Authorization")) << "a GET with credentials: " << request.path;
        std::lock_guard lock(_mutex);
        // The entry exists because it is inserted before the route and no code here erases
        // entries. The reply is copied out while the lock is held, so a test replacing it cannot
        // disturb the answer.
        return _replies.at(decoded);
    });
    for (const char* method : {"POST", "PUT", "DELETE"})
        _server->route(method, decoded, [](const LoopbackRequest& request) {
            ADD_FAILURE() << "the service takes only GET, not " << request.method << " " << request.path;
            return LoopbackReply::with_status(405);
        });
}

}  // namespace zarn::citadel::testing

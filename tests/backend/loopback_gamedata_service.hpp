#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "backend/model/citadel/client_identifier.hpp"
#include "backend/model/http/i_http_requester.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/time.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support/temp_folder.hpp"

namespace zarn::citadel::testing {

// The gamedata service for tests: HTTPS on 127.0.0.1 with a test certificate, answering plain
// GETs on the five addresses of URL (client manifest, variant client manifest, gamedata
// manifest, object, reference). A request with a body or an Authorization header, or another
// method, fails the test. Each address can instead answer with a status, other bytes, stall or
// cut its body; requests are counted per address.
class LoopbackGamedataService {
public:
    struct Client {
        std::string Game = "dasher";
        std::string Version = "1.0";
        std::string Platform = "android";
        std::string Secret = "s3cr+t=";
    };

    // The certificate files go into folder.
    explicit LoopbackGamedataService(const std::filesystem::path& folder);
    LoopbackGamedataService(const std::filesystem::path& folder, Client client);

    const Client& client() const { return _client; }
    // "127.0.0.1:<port>", the host the readers are configured with.
    std::string Host() const;
    ClientIdentifier Identifier(std::string variant = ClientIdentifier::DefaultVariant) const;
    // A requester that trusts this service only, with the given limit per request.
    std::shared_ptr<http::IHttpRequester> Requester(plat::Duration timeout = std::chrono::seconds(5)) const;

    // The paths of the five addresses, as sent.
    std::string ClientManifestPath(std::string_view variant = {}) const;
    std::string GamedataManifestPath(std::string_view key) const;
    std::string ObjectPath(std::string_view key, std::string_view file) const;
    std::string ReferencePath(std::string_view name) const;

    // Content. ServeSet serves a folder's manifest.json under its SHA-1 and every object of it
    // from its file (the file name in lower case), and returns the key.
    void ServeClientManifest(std::string body, std::string_view variant = {});
    std::string ServeSet(const std::filesystem::path& folder);
    void ServeReference(std::string_view name, std::string body);

    // What one address answers from now on.
    void Serve(const std::string& path, std::string body);
    void Fail(const std::string& path, int status);
    void Stall(const std::string& path);
    // Announces the whole body it serves now, sends `bytes` of it and closes.
    void Cut(const std::string& path, std::size_t bytes);

    std::size_t Count(const std::string& path) const;
    std::size_t TotalCount() const;

private:
    void Answer(const std::string& path, plat::testing::LoopbackReply reply);
    std::string Body(const std::string& path) const;

    Client _client;
    plat::testing::TestCertificate _certificate;
    mutable std::mutex _mutex;
    std::map<std::string, plat::testing::LoopbackReply> _replies;  // by decoded path
    // Last, so that it stops before what its handlers use goes.
    std::unique_ptr<plat::testing::LoopbackHttpServer> _server;
};

// A test against the service, in real time, with every console line captured.
class LoopbackGamedataTest : public ::testing::Test {
protected:
    plat::RealClock clock;
    plat::async::Runtime runtime{clock};
    zarn::testing::TempFolder folder;
    plat::testing::LogCapture logs;
    LoopbackGamedataService service{folder.path()};
};

}  // namespace zarn::citadel::testing

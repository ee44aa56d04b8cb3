#pragma once

#include <filesystem>
#include <string>

namespace plat::testing {

// A fresh private key and a self-signed certificate for it (CA:TRUE, subjectAltName
// IP:127.0.0.1, valid from an hour ago for a day), written as PEM files into a folder the test
// owns. An HTTPS loopback server presents it; a client given the certificate file as its CA file
// trusts that server, and no other.
class TestCertificate {
public:
    // Writes "<name>.key.pem" and "<name>.cert.pem" into folder (which must exist).
    // IOException when they cannot be written or made.
    explicit TestCertificate(const std::filesystem::path& folder, const std::string& name = "loopback");

    const std::filesystem::path& certificate_file() const noexcept { return certificate_; }
    const std::filesystem::path& key_file() const noexcept { return key_; }

private:
    std::filesystem::path certificate_;
    std::filesystem::path key_;
};

}  // namespace plat::testing

#include "backend/auth/identity_protection.hpp"

#include <algorithm>

#include "platform/sys/crypto.hpp"

namespace zarn::auth::meta {

namespace {

constexpr std::size_t kHeaderSize = IdentityProtection::Magic.size() + 1;

plat::Bytes AssociatedData(std::uint8_t version, std::string_view workspace) {
    plat::Bytes data(IdentityProtection::Magic.begin(), IdentityProtection::Magic.end());
    data.push_back(version);
    data.insert(data.end(), workspace.begin(), workspace.end());
    return data;
}

}  // namespace

plat::Bytes IdentityProtection::Seal(std::string_view json, std::string_view workspace, plat::native::KeyStore& keys) {
    const plat::Bytes sealed = keys.encrypt(plat::as_bytes(json), AssociatedData(Version, workspace));
    plat::Bytes file(Magic.begin(), Magic.end());
    file.push_back(Version);
    file.insert(file.end(), sealed.begin(), sealed.end());
    return file;
}

std::string IdentityProtection::Open(plat::ByteSpan file, std::string_view workspace, plat::native::KeyStore& keys) {
    if (file.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), file.begin()))
        return std::string(file.begin(), file.end());
    if (file.size() < kHeaderSize) throw plat::sys::CryptographicException("The protected identity is cut short.");
    const std::uint8_t version = file[Magic.size()];
    if (version != Version)
        throw plat::sys::CryptographicException("The protected identity is of version " + std::to_string(version) +
                                                ", not " + std::to_string(Version) + ".");
    const plat::Bytes json = keys.decrypt(file.subspan(kHeaderSize), AssociatedData(version, workspace));
    return std::string(json.begin(), json.end());
}

}  // namespace zarn::auth::meta

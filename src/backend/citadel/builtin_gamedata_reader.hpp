#pragma once

#include <memory>
#include <string>

#include "backend/citadel/i_gamedata_reader.hpp"
#include "core/log/log.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::citadel {

// The gamedata set shipped with the application, in the package's gamedata folder: its
// "manifest.json" (read and hashed once, on first use, then served from memory) and its objects,
// each a file named by its File in lower case. Nothing is handed out before its SHA-1 matches:
// a mismatch, like a missing file, is a NotfoundException. Safe from several threads.
class BuiltinGamedataReader final : public IGamedataReaderStatic {
public:
    BuiltinGamedataReader(common::Log logger, plat::PackageFiles package);

    // The shipped manifest's SHA-1; NotfoundException "No built-in gamedata available" without one.
    plat::async::Task<std::string> ReadManifestKey(plat::async::CancellationToken token) override;
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadManifest(GamedataIdentifier identifier,
                                                                  plat::async::CancellationToken token) override;
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadObject(GamedataObjectIdentifier identifier,
                                                                plat::async::CancellationToken token) override;

    // The package file of an object: invalid file-name characters replaced, lower-cased.
    // ValidationException for a name that cannot name a file.
    static std::string PackageFileName(const std::string& file);

private:
    struct Core;
    std::shared_ptr<Core> _core;
};

}  // namespace zarn::citadel

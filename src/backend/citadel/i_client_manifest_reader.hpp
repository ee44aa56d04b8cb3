#pragma once

#include <memory>

#include "backend/model/citadel/client_identifier.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/stream.hpp"

namespace zarn::citadel {

// A source of client manifests. The stream handed out is the caller's to close.
class IClientManifestReader {
public:
    virtual ~IClientManifestReader() = default;
    virtual plat::async::Task<std::unique_ptr<plat::Stream>> ReadClientManifest(
        ClientIdentifier identifier, plat::async::CancellationToken token) = 0;
};

// Keeps client manifests. The stream stays the caller's and must live until the task ends.
class IClientManifestWriter {
public:
    virtual ~IClientManifestWriter() = default;
    virtual plat::async::Task<> WriteClientManifest(ClientIdentifier identifier, plat::Stream& stream,
                                                    plat::async::CancellationToken token) = 0;
};

class IClientManifestReadWriter : public IClientManifestReader, public IClientManifestWriter {};

}  // namespace zarn::citadel

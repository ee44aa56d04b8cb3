#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/model/citadel/gamedata_identifier.hpp"
#include "backend/model/citadel/gamedata_object_identifier.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/stream.hpp"

namespace zarn::citadel {

// A source of gamedata manifests and objects. Streams handed out are the caller's to close.
class IGamedataReader {
public:
    virtual ~IGamedataReader() = default;
    virtual plat::async::Task<std::unique_ptr<plat::Stream>> ReadManifest(GamedataIdentifier identifier,
                                                                          plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<std::unique_ptr<plat::Stream>> ReadObject(GamedataObjectIdentifier identifier,
                                                                        plat::async::CancellationToken token) = 0;
};

// Keeps gamedata. Streams stay the caller's and must live until the task ends.
class IGamedataWriter {
public:
    virtual ~IGamedataWriter() = default;
    virtual plat::async::Task<> WriteManifest(GamedataIdentifier identifier, plat::Stream& stream,
                                              plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> WriteObject(GamedataObjectIdentifier identifier, plat::Stream& stream,
                                            plat::async::CancellationToken token) = 0;
};

// Deletes the kept gamedata that is not listed.
class IGamedataPruner {
public:
    virtual ~IGamedataPruner() = default;
    virtual plat::async::Task<> PruneManifests(std::vector<GamedataIdentifier> keep,
                                               plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keep,
                                             plat::async::CancellationToken token) = 0;
};

class IGamedataReadWritePruner : public IGamedataReader, public IGamedataWriter, public IGamedataPruner {};

// The gamedata shipped with the application: its set's key.
class IGamedataStatic {
public:
    virtual ~IGamedataStatic() = default;
    virtual plat::async::Task<std::string> ReadManifestKey(plat::async::CancellationToken token) = 0;
};

class IGamedataReaderStatic : public IGamedataReader, public IGamedataStatic {};

}  // namespace zarn::citadel

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/stream.hpp"

namespace zarn::tubeway2 {

// A file the storage is writing, held exclusively until closed.
class IWrittenFile : public plat::Stream {
public:
    // Waits until what was written has reached the device.
    virtual void FlushToDisk() = 0;
    // Cuts the file to that length.
    virtual void Truncate(std::int64_t length) = 0;
};

// The calls by which FileStorage changes the disk, so that a test can see their order (what a
// power loss would show) or make one fail. Failures are IOExceptions naming the path.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // Created or emptied.
    virtual std::unique_ptr<IWrittenFile> Create(const std::string& path) = 0;
    // Null when anything is already at the path.
    virtual std::unique_ptr<IWrittenFile> TryCreateNew(const std::string& path) = 0;
    // Opened as it is, or created empty: readable from its start, and every write lands at its
    // end.
    virtual std::unique_ptr<IWrittenFile> OpenToAppend(const std::string& path) = 0;
    // Over whatever is at `to`, in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Makes the creations, renames and removals in the folder durable.
    virtual void SyncFolder(const std::string& folder) = 0;
    // False when nothing was there.
    virtual bool Remove(const std::string& path) = 0;
};

}  // namespace zarn::tubeway2

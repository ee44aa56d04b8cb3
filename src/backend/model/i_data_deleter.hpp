#pragma once

namespace zarn::common {

// The data-deletion service as the game sees it. Its operations (request a deletion, read the
// job's state) come with the backend subsystem.
class IDataDeleter {
public:
    virtual ~IDataDeleter() = default;
};

}  // namespace zarn::common

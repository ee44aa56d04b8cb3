#pragma once

#include <memory>
#include <mutex>
#include <string_view>

namespace zarn::tubeway2 {

// One mutex per folder, shared by every storage over it in this process, so that Clear and
// Prune never delete the buffer file of a write in progress. Spellings of the same folder
// ("a/b", "a/./b/", the absolute path) share one mutex.
class FolderLock {
public:
    static std::shared_ptr<std::mutex> For(std::string_view folder);
};

}  // namespace zarn::tubeway2

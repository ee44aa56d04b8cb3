#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/storage/i_storage.hpp"

namespace zarn::tubeway2 {

// Makes the storage of one area of the game's data ("profile", "client/manifest").
class IStorageFactory {
public:
    virtual ~IStorageFactory() = default;
    virtual std::unique_ptr<IStorage> Create(const std::vector<std::string>& paths) const = 0;
};

}  // namespace zarn::tubeway2

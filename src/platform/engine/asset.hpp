#pragma once

#include <string>

#include "platform/engine/object.hpp"

namespace plat {

// Base of the configuration assets loaded from content (registered with TypeRegistry::asset).
// Its instance id is negative; its name is the asset's name.
class Asset : public Object {
public:
    Asset() : Object({}, IdKind::Asset) {}

    // 32 lower-case hex digits; empty for an asset made in code.
    const std::string& guid() const noexcept { return guid_; }
    void set_guid(std::string guid) { guid_ = std::move(guid); }

private:
    std::string guid_;
};

}  // namespace plat

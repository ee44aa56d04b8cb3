#pragma once

#include <string>

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::common {

// The build-details resource ("GeneratedBuildResources/BuildDetails") the build machine
// writes.
class Details final : public plat::Asset {
public:
    static constexpr const char* ResourcePath = "GeneratedBuildResources/BuildDetails";

    const std::string& BuildIdentifier() const { return _buildIdentifier; }
    void SetBuildIdentifier(std::string id) { _buildIdentifier = std::move(id); }
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int number) { _buildNumber = number; }

    // The loaded resource, loading it again when none is held or the held one is gone; null when
    // the resource is missing (the next call tries again).
    static Details* Instance();
    static Details* GetNewInstance();

    static void reflect(plat::TypeBuilder<Details>& t);

    std::string _buildIdentifier = "local";
    int _buildNumber = 99999;
};

}  // namespace zarn::common

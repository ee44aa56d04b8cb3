#pragma once

#include <string>
#include <utility>

#include "core/engine/asset_reference_component.hpp"
#include "level/model/environment/environment_district.hpp"

namespace zarn::tubeway2 {

// A catalog reference to a template whose root carries an EnvironmentDistrict.
class EnvironmentDistrictAssetReference final : public common::AssetReferenceComponent<EnvironmentDistrict> {
public:
    EnvironmentDistrictAssetReference() = default;
    explicit EnvironmentDistrictAssetReference(std::string guid)
        : common::AssetReferenceComponent<EnvironmentDistrict>(std::move(guid)) {}
};

}  // namespace zarn::tubeway2

#pragma once

#include <utility>

#include "level/model/weighted/i_weighted_random.hpp"
#include "presentation/model/themes/theme_config_asset_reference.hpp"

namespace zarn::tubeway2 {

// A theme among those a randomized change draws from; every theme weighs the same.
class ThemeConfigReferenceWeighted final : public IWeightedRandom<ThemeConfigAssetReference> {
public:
    explicit ThemeConfigReferenceWeighted(ThemeConfigAssetReference data) : _data(std::move(data)) {}

    float Weight() const override { return 1.0f; }
    ThemeConfigAssetReference Data() const override { return _data; }

private:
    ThemeConfigAssetReference _data;
};

}  // namespace zarn::tubeway2

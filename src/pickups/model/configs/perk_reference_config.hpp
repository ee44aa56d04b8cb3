#pragma once

#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "pickups/model/perks/perk_overview.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Where each perk's overview (its icon) is, loaded when a run starts.
class PerkReferenceConfig : public plat::Asset {
public:
    struct OverviewAssetInfo {
        common::DataTag DataTag{};
        plat::AssetReference<Perks::PerkOverview> AssetReference;

        static void reflect(plat::TypeBuilder<OverviewAssetInfo>& t);
    };

    std::vector<OverviewAssetInfo> PerkOverviews;

    // What keeps a perk from getting its icon; empty when the config is fine.
    std::vector<std::string> Problems() const;
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<PerkReferenceConfig>& t);
};

}  // namespace zarn::tubeway2

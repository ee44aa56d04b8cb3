/*
 * Describes the perk overview list to the type registry and checks its content. CheckContent is
 * the entry point for the check and passes on what Problems finds.
 */
#include "pickups/model/configs/perk_reference_config.hpp"

#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void PerkReferenceConfig::OverviewAssetInfo::reflect(plat::TypeBuilder<OverviewAssetInfo>& t) {
    t.field("DataTag", &OverviewAssetInfo::DataTag).field("AssetReference", &OverviewAssetInfo::AssetReference);
}

void PerkReferenceConfig::reflect(plat::TypeBuilder<PerkReferenceConfig>& t) {
    t.field("PerkOverviews", &PerkReferenceConfig::PerkOverviews);
}

std::vector<std::string> PerkReferenceConfig::Problems() const {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < PerkOverviews.size(); ++i) {
        const OverviewAssetInfo& entry = PerkOverviews[i];
        // An entry without a valid asset still goes through the duplicate check, so it can be
        // reported twice.
        if (!entry.AssetReference.runtime_key_is_valid())
            problems.push_back(plat::format("the overview of perk {0} names no asset", entry.DataTag));
        // Compares with earlier entries only, so each pair is reported once: two entries for a
        // perk give one message, three give 1 + 2 = 3.
        for (std::size_t j = 0; j < i; ++j)
            if (PerkOverviews[j].DataTag == entry.DataTag)
                problems.push_back(
                    plat::format("perk {0} has two overviews; only the first is ever loaded", entry.DataTag));
    }
    return problems;
}

void PerkReferenceConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                       std::vector<std::string>&) {
    // An instance of another type adds nothing.
    if (const auto* config = dynamic_cast<const PerkReferenceConfig*>(&instance))
        for (std::string& problem : config->Problems()) problems.push_back(std::move(problem));
}

}  // namespace zarn::tubeway2

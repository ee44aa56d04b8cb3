/*
 * Registers this module's assets, records, provider components and one value type with the type
 * registry, and supplies the loader for authored boxes. Types described by a static reflect method
 * are registered under a literal name, and some also get a content rule, a function that reports
 * problems in loaded content. LoadBounds serves the box type and rejects malformed input by
 * throwing FormatException.
 */
#include "pickups/model/register_types.hpp"

#include <string>

#include "level/model/conversion/converted_provider_check.hpp"
#include "pickups/model/boards/board_charge_pickup_component_provider.hpp"
#include "pickups/model/buried/buried_item_component.hpp"
#include "pickups/model/coins/coin_pickup_component.hpp"
#include "pickups/model/configs/coin_doubler_config.hpp"
#include "pickups/model/configs/magnet_pickup_config.hpp"
#include "pickups/model/configs/perk_reference_config.hpp"
#include "pickups/model/configs/secret_star_pick_up_config.hpp"
#include "pickups/model/doubler/coin_doublable_component.hpp"
#include "pickups/model/doubler/coin_doubler_component.hpp"
#include "pickups/model/keys/key_pickup_component_provider.hpp"
#include "pickups/model/level/enabled_component.hpp"
#include "pickups/model/magnet/magnet_component.hpp"
#include "pickups/model/magnet/magnetizable_component.hpp"
#include "pickups/model/motion/multiplier_component_provider.hpp"
#include "pickups/model/perks/perk_overview.hpp"
#include "pickups/model/run_data/bounced_times_component_provider.hpp"
#include "pickups/model/run_data/run_stats_component.hpp"
#include "pickups/model/run_data/stomped_component_provider.hpp"
#include "pickups/model/sacks/coin_sack_pickup_component_provider.hpp"
#include "pickups/model/stars/secret_star_component.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"

namespace zarn::tubeway2::pickups_model {

namespace {

// A box as authored: {"center": [x, y, z], "extents": [x, y, z]}, extents being half sizes.
plat::Bounds LoadBounds(const plat::sys::JsonValue& value) {
    if (!value.is_object()) throw plat::FormatException("a box must be an object with \"center\" and \"extents\"");
    // Reads one vector of the box. The lambda refers to the value passed in, so it is used only
    // inside this function.
    const auto vec3 = [&value](const char* key) {
        const auto it = value.find(key);
        // A missing key is not an error: {"center": [0, 1, 0]} alone gives a box at that centre
        // with zero extents.
        if (it == value.end()) return plat::Vec3(0.0f);
        // The order of the tests matters: the type and the size are settled before the elements
        // are indexed. [1, 2] fails on its size and [1, 2, "3"] on its last element.
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !(*it)[2].is_number())
            throw plat::FormatException(std::string("the box's \"") + key + "\" must be three numbers");
        return plat::Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    };
    plat::Bounds bounds;
    bounds.center = vec3("center");
    const plat::Vec3 extents = vec3("extents");
    // Zero is allowed, which the default for missing extents relies on. Extents of [1, 2, 3] make
    // a box 2 by 4 by 6, while a single negative component rejects the whole box.
    if (extents.x < 0.0f || extents.y < 0.0f || extents.z < 0.0f)
        throw plat::FormatException("the box's \"extents\" must not be negative");
    bounds.extents = extents;
    return bounds;
}

}  // namespace

void register_types(plat::TypeRegistry& registry) {
    // The names are spelled out, so renaming a class leaves its registered name as it was until
    // the string is changed too.
    registry.asset<MagnetPickupConfig>("MagnetPickupConfig");
    registry.asset<Perks::PerkOverview>("PerkOverview");
    // Registered by its bare name, without the enclosing PerkReferenceConfig, so that name is
    // shared with the other types in the registry.
    registry.record<PerkReferenceConfig::OverviewAssetInfo>("OverviewAssetInfo");
    // Hooks the config's own check into the registry; it reports entries without a valid asset and
    // perks listed twice.
    registry.asset<PerkReferenceConfig>("PerkReferenceConfig").content_rule = &PerkReferenceConfig::CheckContent;
    registry.asset<CoinDoublerConfig>("CoinDoublerConfig");
    registry.asset<SecretStarPickUpConfig>("SecretStarPickUpConfig");
    registry.record<EnabledComponent>("EnabledComponent");
    // Registered without a content rule here, as are the bounced-times, stomped, key and
    // multiplier providers below.
    registry.component<EnabledComponentProvider>("EnabledComponentProvider");
    registry.record<MagnetComponent>("MagnetComponent");
    registry.component<MagnetComponentProvider>("MagnetComponentProvider").content_rule = &CheckProviderIsConverted;
    registry.record<MagnetizableComponent>("MagnetizableComponent");
    registry.component<MagnetizableComponentProvider>("MagnetizableComponentProvider").content_rule =
        &CheckProviderIsConverted;
    registry.record<CoinDoublerComponent>("CoinDoublerComponent");
    registry.component<CoinDoublerComponentProvider>("CoinDoublerComponentProvider").content_rule =
        &CheckProviderIsConverted;
    registry.record<CoinDoublableComponent>("CoinDoublableComponent");
    registry.component<CoinDoublableComponentProvider>("CoinDoublableComponentProvider").content_rule =
        &CheckProviderIsConverted;
    registry.record<SecretStarComponent>("SecretStarComponent");
    registry.component<SecretStarComponentProvider>("SecretStarComponentProvider").content_rule =
        &CheckProviderIsConverted;
    // The buried types go from the inside out: a BuriedPatch holds WeightedBurriedPatch choices,
    // and each of those holds BuriedElement entries.
    registry.record<BuriedElement>("BuriedElement");
    registry.record<WeightedBurriedPatch>("WeightedBurriedPatch");
    registry.record<BuriedPatch>("BuriedPatch");
    registry.record<BuriedItemComponent>("BuriedItemComponent");
    registry.component<BuriedItemComponentProvider>("BuriedItemComponentProvider").content_rule =
        &CheckProviderIsConverted;
    registry.record<RunStatsComponent>("RunStatsComponent");
    registry.record<BouncedTimesComponent>("BouncedTimesComponent");
    registry.component<BouncedTimesComponentProvider>("BouncedTimesComponentProvider");
    registry.record<StompedComponent>("StompedComponent");
    registry.component<StompedComponentProvider>("StompedComponentProvider");
    // Registered as a record only; no provider for it is registered in this function.
    registry.record<CoinPickupComponent>("CoinPickupComponent");
    registry.record<KeyPickupComponent>("KeyPickupComponent");
    registry.component<KeyPickupComponentProvider>("KeyPickupComponentProvider");
    registry.record<MultiplierComponent>("MultiplierComponent");
    registry.component<MultiplierComponentProvider>("MultiplierComponentProvider");
    // A box has no reflect method here, so it is registered as a value with LoadBounds as its
    // loader; the codec's second member is left empty.
    registry.value_type<plat::Bounds>(plat::ValueCodec<plat::Bounds>{&LoadBounds, {}}, "Bounds");
    registry.record<CoinSackPickupComponent>("CoinSackPickupComponent");
    // Uses a check of its own where the other providers with a rule share
    // CheckProviderIsConverted.
    registry.component<CoinSackPickupComponentProvider>("CoinSackPickupComponentProvider").content_rule =
        &CoinSackPickupComponentProvider::CheckContent;
    registry.record<BoardChargePickupComponent>("BoardChargePickupComponent");
    registry.component<BoardChargePickupComponentProvider>("BoardChargePickupComponentProvider").content_rule =
        &CheckProviderIsConverted;
}

}  // namespace zarn::tubeway2::pickups_model

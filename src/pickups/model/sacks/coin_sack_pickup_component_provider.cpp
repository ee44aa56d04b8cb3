/*
 * Checks a coin sack's content in two stages, first the sack's own conversion, then its coin
 * template, and reports what it finds as text instead of stopping.
 */
#include "pickups/model/sacks/coin_sack_pickup_component_provider.hpp"

#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/conversion/converted_provider_check.hpp"
#include "platform/assets/builtin_assets.hpp"

namespace zarn::tubeway2 {

void CoinSackPickupComponentProvider::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                                   std::vector<std::string>& warnings) {
    CheckProviderIsConverted(instance, problems, warnings);
    // The cast gives null for an object of another type, which then gets the conversion check
    // alone.
    const auto* provider = dynamic_cast<const CoinSackPickupComponentProvider*>(&instance);
    if (!provider) return;
    const plat::Template* coin = provider->value.ExplosionCoin;
    // Returns after reporting, because the next check dereferences the template's root.
    if (!coin || !coin->root()) {
        problems.push_back("The coin sack on \"" + provider->owner().name() + "\" names no ExplosionCoin template");
        return;
    }
    if (!coin->root()->get_component<ConvertToEntity>())
        problems.push_back("The ExplosionCoin \"" + coin->root()->name() + "\" of the coin sack on \"" +
                           provider->owner().name() + "\" has no ConvertToEntity on its root");
}

}  // namespace zarn::tubeway2

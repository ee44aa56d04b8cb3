/*
 * Describes a perk's icon and id to the type registry; Icon starts null, so an overview may lack
 * one.
 */
#include "pickups/model/perks/perk_overview.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::Perks {

void PerkOverview::reflect(plat::TypeBuilder<PerkOverview>& t) {
    t.field("Icon", &PerkOverview::Icon).field("DataTag", &PerkOverview::DataTag);
}

}  // namespace zarn::tubeway2::Perks

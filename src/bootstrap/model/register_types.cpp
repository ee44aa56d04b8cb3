/*
 * Registers the state enumeration, the reference record and the asset that embeds it, under names
 * that are given as strings and not taken from the C++ types.
 */
#include "bootstrap/model/register_types.hpp"

#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/game_state.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::bootstrap_model {

void register_types(plat::TypeRegistry& registry) {
    registry.enumeration<GameState>("GameState");
    registry.record<GameReferences>("GameReferences");
    registry.asset<GameReferencesConfig>("GameReferencesConfig");
}

}  // namespace zarn::tubeway2::bootstrap_model

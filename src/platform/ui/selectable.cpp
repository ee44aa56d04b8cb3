/*
 * Exposes the flag shared by the controls as the field "interactable".
 */
#include "platform/ui/selectable.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void Selectable::reflect(TypeBuilder<Selectable>& t) { t.field("interactable", &Selectable::interactable_); }

}  // namespace plat

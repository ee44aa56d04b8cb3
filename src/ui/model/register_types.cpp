#include "ui/model/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2::ui_model {

void register_types(plat::TypeRegistry& registry) { registry.asset<UIReferencesConfig>("UIReferencesConfig"); }

}  // namespace zarn::tubeway2::ui_model

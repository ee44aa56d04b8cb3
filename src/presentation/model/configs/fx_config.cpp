#include "presentation/model/configs/fx_config.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {

void FxConfig::reflect(plat::TypeBuilder<FxConfig>& t) { t.field("BoardBackVFX", &FxConfig::BoardBackVFX); }

}  // namespace zarn::tubeway2

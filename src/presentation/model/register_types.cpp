#include "presentation/model/register_types.hpp"

#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/configs/camera_reference_config.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/configs/player_animation_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/theme_config_named_reference.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::presentation_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<CameraReferenceConfig>("CameraReferenceConfig");
    registry.asset<PlayerAnimationConfig>("PlayerAnimationConfig");
    registry.asset<FxConfig>("FxConfig");
    registry.asset<TimelineConfig>("TimelineConfig");
    registry.asset<AudioConfig>("AudioConfig");
    registry.asset<ThemeConfig>("ThemeConfig");
    registry.record<ThemeConfigNamedReference>("ThemeConfigNamedReference");
}

}  // namespace zarn::tubeway2::presentation_model

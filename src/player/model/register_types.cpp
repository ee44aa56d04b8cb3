/*
 * Enters the player model's types into the type registry, each under a name and as one kind:
 * asset, record, component or enumeration. It is a single flat list that keeps no state of its
 * own, so a new type of this module needs its header included above and a call in register_types.
 */
#include "player/model/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "player/model/collision/character_controller_collider.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "player/model/configs/character_controller_config.hpp"
#include "player/model/configs/collision_config.hpp"
#include "player/model/configs/guard_follow_config.hpp"
#include "player/model/configs/input_config.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/input/gesture.hpp"
#include "player/model/interactions/checkpoint_component.hpp"
#include "player/model/interactions/fixed_jump_element_component_provider.hpp"
#include "player/model/interactions/stompable_component.hpp"
#include "player/model/jump_curve_preview.hpp"
#include "player/model/time_scale/curve_time_scale_data_component.hpp"
#include "player/model/time_scale/curve_time_scale_data_component_provider.hpp"

namespace zarn::tubeway2::player_model {

// Each name is a hand-written string equal to the class name; renaming a class does not change it.
void register_types(plat::TypeRegistry& registry) {
    // The call returns an entry whose content_rule can be set. Only this config and
    // GuardFollowConfig attach a CheckContent function.
    registry.asset<PlayerMovementConfig>("PlayerMovementConfig").content_rule = &PlayerMovementConfig::CheckContent;
    registry.asset<InputConfig>("InputConfig");
    registry.asset<CollisionConfig>("CollisionConfig");
    registry.record<CharacterControllerConfig>("CharacterControllerConfig");
    registry.component<CharacterControllerCollider>("CharacterControllerCollider");
    // The second type argument ties this collider to CharacterControllerCollider, which is
    // registered just before it.
    registry.component<RunnerCharacterControllerCollider, CharacterControllerCollider>(
        "RunnerCharacterControllerCollider");
    registry.asset<GuardFollowConfig>("GuardFollowConfig").content_rule = &GuardFollowConfig::CheckContent;
    registry.asset<ReviveConfig>("ReviveConfig");
    registry.enumeration<Gesture>("Gesture");
    // From here on, data records are mostly followed by the provider component that goes with
    // them; register both when adding such a pair. JumpCurvePreview is a component with no record.
    registry.record<CurveTimeScaleDataComponent>("CurveTimeScaleDataComponent");
    registry.component<CurveTimeScaleDataComponentProvider>("CurveTimeScaleDataComponentProvider");
    registry.record<FixedJumpElementComponent>("FixedJumpElementComponent");
    registry.component<FixedJumpElementComponentProvider>("FixedJumpElementComponentProvider");
    registry.component<JumpCurvePreview>("JumpCurvePreview");
    registry.record<StompableComponent>("StompableComponent");
    registry.component<StompableComponentProvider>("StompableComponentProvider");
    registry.record<CheckpointComponent>("CheckpointComponent");
    registry.component<CheckpointComponentProvider>("CheckpointComponentProvider");
    registry.record<RewindMechanicsComponent>("RewindMechanicsComponent");
    registry.component<RewindMechanicsComponentProvider>("RewindMechanicsComponentProvider");
}

}  // namespace zarn::tubeway2::player_model

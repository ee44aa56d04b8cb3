#include "level/legacy/register_types.hpp"

#include <string>
#include <utility>

#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "level/legacy/behaviours/actor_trigger.hpp"
#include "level/legacy/behaviours/base_behaviour_set.hpp"
#include "level/legacy/behaviours/behaviour_set.hpp"
#include "level/legacy/behaviours/character_controller_collider.hpp"
#include "level/legacy/behaviours/composite_behaviour_set.hpp"
#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/controller_owner.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/conditions/bool_condition.hpp"
#include "level/legacy/conditions/float_condition.hpp"
#include "level/legacy/conditions/int_condition.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/effects/actor_wrapper_effect.hpp"
#include "level/legacy/effects/bool_effect.hpp"
#include "level/legacy/effects/float_effect.hpp"
#include "level/legacy/effects/int_effect.hpp"
#include "level/legacy/effects/sub_effect.hpp"
#include "level/legacy/mapping/data_mapping_config.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"
#include "player/model/collision/character_controller_collider.hpp"

namespace zarn::gamecore {

namespace {

// A plain integer; null is no tag at all.
DataTag_Old LoadDataTagOld(const plat::sys::JsonValue& value) {
    if (value.is_null()) return {};
    if (value.is_number_integer()) {
        const auto id = value.get<std::int64_t>();
        if (std::in_range<std::int32_t>(id)) return DataTag_Old(static_cast<std::int32_t>(id));
        throw plat::FormatException("DataTag_Old id " + std::to_string(id) + " does not fit 32 bits");
    }
    throw plat::FormatException("a DataTag_Old must be an integer or null");
}

}  // namespace

void register_types(plat::TypeRegistry& registry) {
    registry.value_type<DataTag_Old>(plat::ValueCodec<DataTag_Old>{&LoadDataTagOld, {}}, "ZARN.GameCore.DataTag_Old");
    registry.enumeration<BehaviourUpdateFrame>("ZARN.GameCore.BehaviourUpdateFrame");
    registry.enumeration<BehaviourUpdatePriority>("ZARN.GameCore.BehaviourUpdatePriority");
    registry.enumeration<ComparisonOperation>("ZARN.GameCore.ComparisonOperation");
    registry.enumeration<FloatEffect::Operation>("ZARN.GameCore.FloatEffect.Operation");
    registry.enumeration<IntEffect::Operation>("ZARN.GameCore.IntEffect.Operation");

    registry.component<Condition>("ZARN.GameCore.Condition");
    registry.component<BoolCondition, Condition>("ZARN.GameCore.BoolCondition");
    registry.component<FloatCondition, Condition>("ZARN.GameCore.FloatCondition");
    registry.component<IntCondition, Condition>("ZARN.GameCore.IntCondition");
    registry.component<Effect>("ZARN.GameCore.Effect");
    registry.component<BoolEffect, Effect>("ZARN.GameCore.BoolEffect");
    registry.component<FloatEffect, Effect>("ZARN.GameCore.FloatEffect");
    registry.component<IntEffect, Effect>("ZARN.GameCore.IntEffect");
    registry.component<SubEffect, Effect>("ZARN.GameCore.SubEffect");
    registry.component<ActorWrapperEffect, Effect>("ZARN.GameCore.ActorWrapperEffect");

    registry.component<ActorBehaviour>("ZARN.GameCore.ActorBehaviour");
    registry.component<ActorTrigger, ActorBehaviour>("ZARN.GameCore.ActorTrigger");
    registry.component<EnterActorTrigger, ActorTrigger>("ZARN.GameCore.EnterActorTrigger");
    registry.component<StayActorTrigger, ActorTrigger>("ZARN.GameCore.StayActorTrigger");
    registry.component<ExitActorTrigger, ActorTrigger>("ZARN.GameCore.ExitActorTrigger");
    registry.component<BaseBehaviourSet>("ZARN.GameCore.BaseBehaviourSet");
    registry.component<BehaviourSet, BaseBehaviourSet>("ZARN.GameCore.BehaviourSet");
    registry.component<CompositeBehaviourSet, BaseBehaviourSet>("ZARN.GameCore.CompositeBehaviourSet");
    registry.component<ControllerOwner>("ZARN.GameCore.ControllerOwner");
    registry.component<CharacterControllerCollider, tubeway2::CharacterControllerCollider>(
        "ZARN.GameCore.CharacterControllerCollider");
    registry.component<PoolManager>("ZARN.GameCore.PoolManager");

    registry.asset<DataMappingConfig>("ZARN.GameCore.DataMappingConfig");
    registry.asset<MappedDataConfig>("ZARN.GameCore.MappedDataConfig");
}

}  // namespace zarn::gamecore

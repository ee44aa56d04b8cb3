#include "services/model/ftue_analytics_component_provider.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void FTUEAnalyticsComponent::reflect(plat::TypeBuilder<FTUEAnalyticsComponent>& t) {
    t.field("Type", &FTUEAnalyticsComponent::Type)
        .field("SubType", &FTUEAnalyticsComponent::SubType)
        .field("StepNo", &FTUEAnalyticsComponent::StepNo)
        .field("Steps", &FTUEAnalyticsComponent::Steps);
}

void FTUEAnalyticsComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                             const std::shared_ptr<Pool>& spawnPool) {
    // The outermost marker above wins: the same answer whichever order the objects convert in
    // (a middle marker may not have taken its own outer values yet).
    const FTUEAnalyticsComponentProvider* outer = nullptr;
    for (const plat::SceneObject* o = scene_object().parent(); o; o = o->parent())
        if (const auto* found = o->get_component<FTUEAnalyticsComponentProvider>()) outer = found;
    if (outer) value = outer->value;
    MonoProvider<FTUEAnalyticsComponent>::Convert(entity, world, spawnPool);
}

}  // namespace zarn::tubeway2

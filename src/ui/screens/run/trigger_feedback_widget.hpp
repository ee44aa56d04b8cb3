#pragma once

#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
namespace ecs {
class World;
}
}  // namespace plat

namespace zarn::tubeway2 {

struct SharedData;

// The completion half of score, multiplier, secret-star and power-up feedback: at the end of
// the widget's timeline it marks the feedback entity completed, and the score system credits it.
class TriggerFeedbackWidget final : public plat::Component {
public:
    void InjectData(plat::ecs::World& world, SharedData& shared, plat::ecs::Entity entity);
    // Called by the timeline's last signal; an entity that died meanwhile is left alone.
    void OnCompleted();
    // Forgets the world, for a widget that outlives it.
    void Release() { _world = nullptr; }

    static void reflect(plat::TypeBuilder<TriggerFeedbackWidget>& t);

private:
    plat::ecs::World* _world = nullptr;
    plat::ecs::PackedEntity _entity{};
};

}  // namespace zarn::tubeway2

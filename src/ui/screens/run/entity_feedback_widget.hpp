#pragma once

#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
namespace ecs {
class Systems;
}
}  // namespace plat

namespace zarn::tubeway2 {

struct SharedData;

// The completion half of the feedback whose entity the run screen makes for the widget alone:
// at the end of the widget's timeline it deletes the entity, which hands the widget back to its
// pool. Extra-board and key feedback are its two kinds.
class EntityFeedbackWidget : public plat::Component {
public:
    void InjectData(plat::ecs::Systems& systems, SharedData& shared, plat::ecs::Entity entity);
    // Called by the timeline's last signal; deletes the entity once, when it is still alive.
    void OnCompleted();
    // Forgets the systems, for a widget that outlives them.
    void Release() { _systems = nullptr; }

private:
    plat::ecs::Systems* _systems = nullptr;
    plat::ecs::PackedEntity _entity{};
};

class BoardPerkFeedbackWidget final : public EntityFeedbackWidget {
public:
    static void reflect(plat::TypeBuilder<BoardPerkFeedbackWidget>& t);
};

class KeyFeedbackWidget final : public EntityFeedbackWidget {
public:
    static void reflect(plat::TypeBuilder<KeyFeedbackWidget>& t);
};

}  // namespace zarn::tubeway2

#pragma once

#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/tutorial/spawned_tutorial_screen_component.hpp"
#include "ui/model/tutorial/tutorial_screen_component.hpp"

namespace zarn::tubeway2 {

// Shows the tutorial prompt of a trigger the player ran into, unless the run is rewinding, and
// takes it away once its time is up or, for a prompt tied to the trigger, once the trigger is
// left. A prompt whose trigger's entity goes (its chunk removed) goes with it; whatever still
// shows goes when the run state ends.
class ScreenDelayedDespawnSystem final : public common::EcsSystem<ScreenDelayedDespawnSystem>,
                                         public plat::ecs::IRun,
                                         public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenDelayedDespawnSystem";

    explicit ScreenDelayedDespawnSystem(const UIViewHandle& view);

    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    struct Shown {
        plat::ecs::PackedEntity Entity;
        plat::Handle<UIScreen> Screen;
    };

    void Spawn(plat::ecs::Entity entity);
    void Despawn(plat::ecs::Entity entity);
    void Unload(const plat::Handle<UIScreen>& screen);
    void UnloadOrphans();

    plat::ecs::InjectFilter<plat::ecs::Inc<TriggeredComponent, TutorialScreenComponent>> _filter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<SpawnedTutorialScreenComponent, TutorialScreenComponent>> _screenFilter{
        this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Rewinding>> _rewindFilter{this};
    plat::ecs::InjectPool<TutorialScreenComponent> _screenPool{this};
    plat::ecs::InjectPool<SpawnedTutorialScreenComponent> _spawnedScreenPool{this};
    plat::ecs::InjectPool<TriggeredComponent> _triggeredPool{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    UIView& _view;
    // Every prompt shown, so that one whose entity was deleted meanwhile is still taken away.
    std::vector<Shown> _shown;
};

}  // namespace zarn::tubeway2

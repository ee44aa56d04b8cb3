#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"

namespace zarn::tubeway2 {

// Owns the UI entity (its registered screens and screen-event buffer) and applies the buffer
// once a frame: for each event taken, in push order, the screen registered under its tag is
// shown or hidden (when the context says to activate at once), then handed the context if it
// takes one. Events of unregistered tags are dropped. Events pushed while the buffer is being
// applied stay for the next run.
class UISystem final : public common::EcsSystem<UISystem>,
                       public plat::ecs::IInit,
                       public plat::ecs::IRun,
                       public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "UISystem";

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    void Apply(plat::ecs::Entity ui, const UIScreenEvent& event);

    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent>> _uiFilter{this};
    plat::ecs::InjectPool<UIComponent> _uiPool{this};
    plat::ecs::InjectPool<common::event::EventComponent<UIScreenEvent>> _screenTriggerEventPool{this};
};

}  // namespace zarn::tubeway2

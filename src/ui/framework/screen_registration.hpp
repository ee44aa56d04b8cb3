#pragma once

#include "core/event/event_component.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/world.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// The steps every screen system shares: it registers its screen under its tag at the end of
// its load step, pushes screen events in its per-frame step and deregisters in its destroy
// step.
struct UIScreenRegistration {
    // On the world's first UIComponent; plat::Exception "No component of type ... was found in
    // world" when the world has no UI entity.
    static void RegisterScreen(plat::ecs::World& world, common::DataTag tag, UIScreen& screen);
    // On every UI entity of the filter.
    static void RegisterScreen(plat::ecs::Filter& uis, plat::ecs::Pool<UIComponent>& pool, common::DataTag tag,
                               UIScreen& screen);
    // From every UI entity of the world.
    static void DeregisterScreen(plat::ecs::World& world, common::DataTag tag);
    // Into the screen-event buffer of every entity of the filter that has one.
    static void PushScreenEvent(plat::ecs::Filter& uis,
                                plat::ecs::Pool<common::event::EventComponent<UIScreenEvent>>& pool,
                                const UIScreenEvent& event);
};

}  // namespace zarn::tubeway2

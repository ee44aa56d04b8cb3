/*
 * Keeps the tag-to-screen table of the UI entities and hands screen events to their buffers. The
 * table holds handles, and registering under a tag already in use replaces the earlier screen.
 */
#include "ui/framework/screen_registration.hpp"

#include "core/ecs/ecs_world_extensions.hpp"

namespace zarn::tubeway2 {

void UIScreenRegistration::RegisterScreen(plat::ecs::World& world, common::DataTag tag, UIScreen& screen) {
    common::EcsWorldExtensions::FirstComponentOrThrow<UIComponent>(world).DatatagToScreen[tag] =
        plat::Handle<UIScreen>(&screen);
}

void UIScreenRegistration::RegisterScreen(plat::ecs::Filter& uis, plat::ecs::Pool<UIComponent>& pool,
                                          common::DataTag tag, UIScreen& screen) {
    // An empty filter registers the screen nowhere and raises no error, unlike the overload that
    // takes the world.
    for (const plat::ecs::Entity e : uis) pool.get(e).DatatagToScreen[tag] = plat::Handle<UIScreen>(&screen);
}

void UIScreenRegistration::DeregisterScreen(plat::ecs::World& world, common::DataTag tag) {
    plat::ecs::Pool<UIComponent>& pool = world.pool<UIComponent>();
    for (const plat::ecs::Entity e :
         world.filter(plat::ecs::Mask().inc<UIComponent>(), common::EcsWorldExtensions::FilterCapacity))
        pool.get(e).DatatagToScreen.erase(tag);
}

void UIScreenRegistration::PushScreenEvent(plat::ecs::Filter& uis,
                                           plat::ecs::Pool<common::event::EventComponent<UIScreenEvent>>& pool,
                                           const UIScreenEvent& event) {
    // Entities without an event buffer are skipped, because get needs the component to exist.
    for (const plat::ecs::Entity e : uis)
        if (pool.has(e)) pool.get(e).Push(event);
}

}  // namespace zarn::tubeway2

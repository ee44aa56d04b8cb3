#pragma once

#include <vector>

#include "platform/base/console.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {

// The first object, from start up through its parents, with an active and enabled component
// that implements H; null when there is none.
template <class H>
SceneObject* find_event_handler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent())
        for (Component* c : o->get_components<Component>())
            if (dynamic_cast<H*>(c) && c->is_active_and_enabled()) return o;
    return nullptr;
}

// Calls fn on every active and enabled component of target that implements H, in component
// order (those present when the call begins). A handler that throws is reported on the
// console and the others still run. Whether any handler was called.
template <class H, class Fn>
bool execute_event(SceneObject& target, Fn&& fn) {
    std::vector<Handle<Component>> handlers;
    for (Component* c : target.get_components<Component>())
        if (dynamic_cast<H*>(c)) handlers.emplace_back(c);
    bool called = false;
    for (const Handle<Component>& h : handlers) {
        Component* c = h.try_get();
        if (!c || !c->is_active_and_enabled()) continue;
        called = true;
        try {
            fn(*dynamic_cast<H*>(c));
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    return called;
}

}  // namespace plat

#pragma once

#include "platform/engine/scene_object.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// A component of a screen that takes data of type T.
template <class T>
class IScreenDataInjector {
public:
    virtual ~IScreenDataInjector() = default;
    virtual void InjectData(T data) = 0;
};

struct ScreenDataInjectorExtension {
    // Hands the data to every injector of T in the screen's tree (its own object included) in
    // the engine's depth-first order, active objects only: a screen that is still inactive,
    // as a fresh load is, reaches none.
    template <class T>
    static UIScreen& InjectData(UIScreen& screen, const T& data) {
        for (IScreenDataInjector<T>* injector :
             screen.owner().get_components_in_children<IScreenDataInjector<T>>(false))
            injector->InjectData(data);
        return screen;
    }
};

}  // namespace zarn::tubeway2

#pragma once

#include <string>
#include <string_view>

#include "platform/base/type_name.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::gamecore {

// The legacy library's single scene components. Instance finds an active T in the scene, or
// makes an object named after T with one, and keeps it weakly: once that component is gone the
// next Instance finds or makes another. From the application's quit on it gives none.
template <class T>
class Singleton : public plat::Component {
public:
    static T* Instance() {
        if (_quitting) return nullptr;
        if (T* cached = _instance.try_get()) return cached;
        plat::Engine* engine = plat::Engine::try_current();
        if (!engine) return nullptr;
        T* found = engine->find_object_of_type<T>();
        if (!found) found = &engine->create_object(std::string(SimpleName())).template add_component<T>();
        _instance = plat::Handle<T>(found);
        return found;
    }

    // The instance found or made before, if it is still there; never makes one.
    static T* Existing() { return _quitting ? nullptr : _instance.try_get(); }

    // Forgets the instance and the quit (tests, between engines).
    static void Reset() {
        _instance.reset();
        _quitting = false;
    }

protected:
    void on_app_quit() override { _quitting = true; }

private:
    static constexpr std::string_view SimpleName() {
        constexpr std::string_view full = plat::type_name<T>();
        return full.substr(full.rfind(':') + 1);
    }

    static inline plat::Handle<T> _instance;
    static inline bool _quitting = false;
};

}  // namespace zarn::gamecore

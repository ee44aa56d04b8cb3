#pragma once

#include <memory>

#include "platform/engine/engine.hpp"

namespace zarn::common {

// A plain object created on first access and kept for the process. The instance is stored
// before Initialize runs, so code Initialize calls that reads Instance gets this one. Main
// thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!_instance) {
            _instance.reset(new T());
            T& created = *_instance;
            plat::Engine* engine = plat::Engine::try_current();
            if (!engine || engine->application().is_playing()) created.Initialize();
            else created.InitializeForEditor();
        }
        return *_instance;
    }

protected:
    Singleton() = default;
    virtual void Initialize() = 0;
    virtual void InitializeForEditor() = 0;

    // For an instance whose life ends with its engine's: drops it when it is the shared one
    // (the next Instance() makes a new one) and says whether it was. The caller must not touch
    // the instance afterwards.
    static bool ReleaseInstance(const T& instance) {
        if (_instance.get() != &instance) return false;
        _instance.reset();
        return true;
    }

private:
    static inline std::unique_ptr<T> _instance;
};

// A component that registers itself when the engine wakes it: the first to wake is the
// instance and survives scene changes; a later one removes itself (the component, not its
// object). Never creates an instance.
template <class T>
class SingletonComponent : public plat::Component {
public:
    static T* Instance() { return _instance; }

protected:
    void awake() override {
        if (_instance) {
            destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        if (plat::Engine* engine = owner().engine()) {
            if (!owner().parent()) engine->scenes().dont_destroy_on_load(owner());
            if (engine->application().is_playing()) Initialize();
            else InitializeForEditor();
        } else {
            Initialize();
        }
    }
    void on_app_quit() override {}
    // The registration goes with the registered component itself, so Instance never points at a
    // destroyed object; a duplicate that removes itself leaves the first one's registration.
    void on_destroy() override {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }
    virtual void Initialize() = 0;
    virtual void InitializeForEditor() = 0;

private:
    static inline T* _instance = nullptr;
};

}  // namespace zarn::common

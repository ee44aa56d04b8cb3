#pragma once

#include <memory>
#include <mutex>

#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/sys/threads.hpp"

namespace zarn::common {

// Class-wide state that belongs to the engine of its first use: made on first access and
// dropped when that engine goes, so the next engine starts with a fresh one (a test's engine
// leaves nothing behind for the next test). Safe from any thread; only a first access on the
// main thread with an engine running binds the state to that engine.
template <class T>
class EngineScoped {
public:
    static std::shared_ptr<T> Current() {
        std::lock_guard lock(_lock);
        if (!_instance) {
            _instance = std::make_shared<T>();
            if (plat::Engine* engine = plat::Engine::try_current(); engine && plat::sys::MainThread::is_current())
                engine->add_module(std::make_unique<Lifetime>(_instance.get()));
        }
        return _instance;
    }

private:
    class Lifetime final : public plat::EngineModule {
    public:
        explicit Lifetime(const T* instance) : _bound(instance) {}
        ~Lifetime() override {
            std::lock_guard lock(_lock);
            if (_instance.get() == _bound) _instance = nullptr;
        }

    private:
        const T* _bound;
    };

    static inline std::mutex _lock;
    static inline std::shared_ptr<T> _instance;
};

}  // namespace zarn::common

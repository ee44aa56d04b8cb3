/*
 * Keeps a table of native classes per engine, made on the first lookup with the player class
 * already in it. Classes are held by shared pointer, so one that a caller has found stays alive
 * after it is replaced.
 */
#include "platform/native/native_runtime.hpp"

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/engine_player.hpp"

namespace plat::native {

NativeRuntime& NativeRuntime::of(Engine& engine) {
    if (NativeRuntime* installed = engine.module<NativeRuntime>()) return *installed;
    NativeRuntime& added = engine.add_module(std::make_unique<NativeRuntime>());
    added.register_class(std::string(EnginePlayerClass::kClassName), std::make_shared<EnginePlayerClass>());
    return added;
}

NativeRuntime& NativeRuntime::current() { return of(Engine::current()); }

NativeRuntime::~NativeRuntime() {
    // The classes stop their helpers' threads as they go; none may run into the engine's end.
    std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
    {
        // The lock covers only the swap: a helper thread that looks up a class while it is being
        // stopped finds none, and does not block the join.
        std::lock_guard lock(mu_);
        classes.swap(classes_);
    }
}

void NativeRuntime::register_class(std::string name, std::shared_ptr<NativeClass> native_class) {
    if (!native_class) throw ArgumentNullException("native_class");
    // Declared before the lock, so it is destroyed after the unlock: the replaced class's
    // destructor may join a thread that needs mu_.
    std::shared_ptr<NativeClass> replaced;
    std::lock_guard lock(mu_);
    std::shared_ptr<NativeClass>& slot = classes_[std::move(name)];
    replaced = std::exchange(slot, std::move(native_class));
}

std::shared_ptr<NativeClass> NativeRuntime::find_class(std::string_view name) const {
    std::lock_guard lock(mu_);
    auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second;
}

}  // namespace plat::native

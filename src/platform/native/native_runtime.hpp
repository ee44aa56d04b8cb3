#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/module.hpp"
#include "platform/native/native_class.hpp"

namespace plat {
class Engine;
}

namespace plat::native {

// The simulated Android runtime of one engine: the native classes that the simulated helpers
// register, by name. Whoever makes an engine registers the helpers the game calls; a class that
// nobody registered fails its caller. The engine's own player class (EnginePlayerClass) is always
// there. The classes go with the engine. Registering and finding
// classes is thread-safe.
class NativeRuntime final : public EngineModule {
public:
    // The engine's runtime, added on first use (so on the main thread, as every engine module).
    static NativeRuntime& of(Engine& engine);
    // The current engine's. InvalidOperationException without an engine.
    static NativeRuntime& current();

    NativeRuntime() = default;
    ~NativeRuntime() override;

    // Replaces a class registered before under that name.
    void register_class(std::string name, std::shared_ptr<NativeClass> native_class);
    // Null when none is registered under that name.
    std::shared_ptr<NativeClass> find_class(std::string_view name) const;

    // A simulated helper's install and lookup: a new T under the name, and the T registered there
    // (null when none or another kind is).
    template <class T>
    T& install(std::string name) {
        auto helper = std::make_shared<T>();
        T& installed = *helper;
        register_class(std::move(name), std::move(helper));
        return installed;
    }
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find_class(name).get());
    }

private:
    mutable std::mutex mu_;
    std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes_;
};

}  // namespace plat::native

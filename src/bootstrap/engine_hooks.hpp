#pragma once

namespace plat {
class Engine;
}

namespace zarn::tubeway2 {

// The modules that start from the engine's hook after the first scene has loaded, before the
// entry point starts up (the analytics manager). Called before the first scene loads.
void RegisterAfterFirstSceneHooks(plat::Engine& engine);

}  // namespace zarn::tubeway2

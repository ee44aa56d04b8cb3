#pragma once

namespace plat {
class Engine;
}

namespace zarn::tubeway2 {

// Connects the game's analytics before the first scene loads, so every start is alike and the
// start-up's items post through it: the modules that start from the engine's hook after the
// first scene has loaded (the analytics manager, the analytics wrapper, crash reporting, in
// this order), the game's catalogue events into the analytics manager, and start-up's reports
// through the analytics wrapper.
void InstallAnalytics(plat::Engine& engine);

}  // namespace zarn::tubeway2

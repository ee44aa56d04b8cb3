#include "bootstrap/engine_hooks.hpp"

#include "platform/engine/engine.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace zarn::tubeway2 {

void RegisterAfterFirstSceneHooks(plat::Engine& engine) {
    engine.scenes().add_after_first_scene_loaded([](plat::Engine&) { analytics::AnalyticsManager::Init(); });
}

}  // namespace zarn::tubeway2

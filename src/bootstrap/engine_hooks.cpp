/*
 * Queues three module initialisers on the scenes' after-first-scene hook and fills two static
 * slots directly. The slots are therefore set by the time InstallAnalytics returns, while the
 * modules start later, from the hook.
 */
#include "bootstrap/engine_hooks.hpp"

#include <memory>

#include "platform/engine/engine.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/analytics_manager_poster.hpp"
#include "services/analytics/analytics_wrapper.hpp"
#include "services/analytics/bootstrap_analytics.hpp"
#include "services/crashreporting/crash_reporting_application.hpp"
#include "services/model/analytics_post_event_helper.hpp"
#include "services/model/bootstrap_analytics_factory.hpp"

namespace zarn::tubeway2 {

void InstallAnalytics(plat::Engine& engine) {
    plat::Scenes& scenes = engine.scenes();
    scenes.add_after_first_scene_loaded([](plat::Engine&) { analytics::AnalyticsManager::Init(); });
    scenes.add_after_first_scene_loaded([](plat::Engine&) { analytics::AnalyticsWrapper::Init(); });
    scenes.add_after_first_scene_loaded([](plat::Engine&) { CrashReportingApplication::Init(); });
    AnalyticsPostEventHelper::SetPoster(std::make_shared<analytics::AnalyticsManagerPoster>());
    // Only the factory is stored here. Each call of it makes a new BootstrapAnalytics with the
    // flag that the caller passes, so no instance is shared between calls.
    BootstrapAnalyticsFactory::Set([](bool enabled) -> std::shared_ptr<IBootstrapAnalytics> {
        return std::make_shared<analytics::BootstrapAnalytics>(enabled);
    });
}

}  // namespace zarn::tubeway2

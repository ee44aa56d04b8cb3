/*
 * Registers for the result of the SDK check and acts on it in a callback. Execute returns without
 * waiting, so OnSdkInit usually runs later.
 */
#include "services/crashreporting/crash_reporting_bootstrapper.hpp"

#include <string>

#include "core/log/logs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"
#include "services/crashreporting/crash_reporting_application.hpp"

namespace zarn::tubeway2 {

using plat::sdk::CrashReportingSdkSim;

plat::async::Task<> CrashReportingBootstrapper::Execute(const IBootstrapContext&) {
    // If the check has already completed, OnSdkInit runs inside this call, and an exception from
    // it ends the task as failed.
    CrashReportingApplication::AddExecuteAfterInit(&CrashReportingBootstrapper::OnSdkInit);
    co_return;
}

void CrashReportingBootstrapper::OnSdkInit(plat::sdk::DependencyStatus status) {
    const common::Log& log = common::Logs::Bootstrap();
    const std::string sdk(CrashReportingSdkSim::kSdkName);
    log.Info(sdk + " Initialized:");
    log.InfoFormat(" - Status: {0}", status);
    // Any other status stops after the two log lines above: the application is not read and crash
    // collection is not switched on.
    if (status != plat::sdk::DependencyStatus::Available) return;

    CrashReportingSdkSim& sim = CrashReportingSdkSim::of(plat::Engine::current());
    const plat::sdk::SdkApp app = sim.default_app();
    sim.set_crash_collection_enabled(true);
    log.Info(sdk + " Application");
    log.Info(" - Name: " + app.name);
    log.Info(" - ID: " + app.app_id);
    log.Info(" - ProjectID: " + app.project_id);
}

}  // namespace zarn::tubeway2

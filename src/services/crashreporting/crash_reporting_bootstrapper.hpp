#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "platform/sdk/dependency_status.hpp"

namespace zarn::tubeway2 {

// The start-up item of crash reporting: asks to hear of the SDK check and completes at once,
// so start-up never waits for the SDK. When the check has completed it logs the SDK's status
// on the start-up channel and, when the SDK is available, switches crash collection on and
// logs the application.
class CrashReportingBootstrapper final : public IBootstrapExecutable {
public:
    plat::async::Task<> Execute(const IBootstrapContext& context) override;

    static void OnSdkInit(plat::sdk::DependencyStatus status);
};

}  // namespace zarn::tubeway2

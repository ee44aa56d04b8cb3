#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"

namespace zarn::localization {

// The start-up item "localization": installs the system built from the settings and loads
// "en" (the device's culture when the translations do not offer it). It fails when no culture
// is loaded afterwards, since every text would then read "null".
class LocalizationBootstrapper final : public tubeway2::IBootstrapExecutable {
public:
    // The language start-up asks for.
    static constexpr const char* StartUpLanguage = "en";

    plat::async::Task<> Execute(const tubeway2::IBootstrapContext& ctx) override;
};

}  // namespace zarn::localization

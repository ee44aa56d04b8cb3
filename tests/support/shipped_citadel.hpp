#pragma once

// The real gamedata client over a package and a data folder, as the game builds it, for tests
// that read the shipped gamedata.
#include <filesystem>
#include <memory>

#include "backend/citadel/default_citadel_builder.hpp"
#include "backend/citadel/default_citadel_service.hpp"
#include "backend/citadel/default_citadel_settings.hpp"
#include "backend/model/http/http_requester.hpp"
#include "core/log/log.hpp"
#include "core/log/logs.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::testing {

inline std::shared_ptr<citadel::DefaultCitadelService> ShippedCitadel(const std::filesystem::path& package,
                                                                      const std::filesystem::path& data) {
    auto settings = std::make_shared<citadel::DefaultCitadelSettings>(citadel::DefaultCitadelSettings::Defaults());
    settings->Game = "dasher";
    auto requester = std::make_shared<http::HttpRequester>(common::Logs::HTTP(),
                                                           std::make_shared<http::HttpRequester::Configuration>());
    return citadel::DefaultCitadelBuilder::FromSettings(settings, common::Log::Null(), requester,
                                                        {data, plat::PackageFiles(package)});
}

}  // namespace zarn::testing

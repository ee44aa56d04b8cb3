#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "backend/citadel/default_citadel_service.hpp"
#include "backend/citadel/default_citadel_settings.hpp"
#include "backend/model/http/i_http_requester.hpp"
#include "core/log/log.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::citadel {

// Wires the facade from its settings: the managers, the state store, the readers and the
// downloader, over the folder R (the data folder joined with PersistantPath) and the package's
// BuiltinPath. Both paths must stay inside their root: ".." segments or an absolute path fail
// with ArgumentException.
struct DefaultCitadelBuilder {
    // Where the client keeps and finds its files.
    struct Places {
        std::filesystem::path PersistentDataPath;
        // None: the application ships nothing (every shipped read is a miss).
        std::optional<plat::PackageFiles> Package;

        // The running engine's data folder and package.
        static Places OfApplication();
    };

    // The shared settings (defaults merged with the settings files) over the application's places.
    static std::shared_ptr<DefaultCitadelService> FromLoadSettings(common::Log logger,
                                                                   std::shared_ptr<http::IHttpRequester> requester);

    // ArgumentException for absent settings ("settings") or requester ("requester").
    static std::shared_ptr<DefaultCitadelService> FromSettings(std::shared_ptr<const DefaultCitadelSettings> settings,
                                                               common::Log logger,
                                                               std::shared_ptr<http::IHttpRequester> requester,
                                                               Places places);
};

}  // namespace zarn::citadel

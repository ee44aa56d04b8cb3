#pragma once

#include "backend/model/citadel/client_manifest.hpp"

namespace zarn::citadel {

// The client manifest a pull brought, and whether a gamedata update is to be staged after it.
struct ManifestUpdate {
    ClientManifest Manifest;
    bool UpdateAvailable = false;
};

}  // namespace zarn::citadel

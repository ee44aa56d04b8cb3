/*
 * Turns the running engine's package_root setting into a PackageFiles, looked up afresh on every
 * call.
 */
#include "bootstrap/framework/shipped_files.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

std::optional<plat::PackageFiles> ShippedFiles() {
    const plat::Engine* engine = plat::Engine::try_current();
    // The null test comes first because config() needs an engine.
    if (!engine || engine->config().package_root.empty()) return std::nullopt;
    return plat::PackageFiles(engine->config().package_root);
}

}  // namespace zarn::tubeway2

/*
 * Boots the game without its usual host: the constructor builds the engine, installs types,
 * network helper, settings, assets and analytics, then loads the first scene and finds its entry
 * point. After that the caller drives everything through step, which also picks up the game
 * systems once the entry point has them. A failure on the way leaves the constructor as an
 * exception, so a constructed object has had its scene loaded and its entry point found.
 */
#include "headless_game.hpp"

#include <stdexcept>

#include "bootstrap/engine_hooks.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/settings/settings.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/format.hpp"
#include "platform/native/network_connection_helper_sim.hpp"
#include "platform/package/package_files.hpp"
#include "register_all_types.hpp"

namespace zarn::app {

using namespace tubeway2;

HeadlessGame::HeadlessGame(const HeadlessSetup& setup) {
    plat::EngineConfig config;
    config.persistent_data_path = setup.data;
    config.keystore_path = setup.keystore;
    config.content_root = setup.content;
    config.package_root = setup.content / "package";
    config.seed = setup.seed;
    config.real_time = setup.real_time;
    std::filesystem::create_directories(config.persistent_data_path);
    _engine = std::make_unique<plat::Engine>(config);
    register_all_types(_engine->type_registry());
    plat::native::NetworkConnectionHelperSim& network = plat::native::NetworkConnectionHelperSim::install(*_engine);
    // Set before the scene loads, so that the game's first check can already meet this status.
    if (setup.network) network.set_initial_status(static_cast<int>(*setup.network));
    common::Settings::Configure(config.persistent_data_path, plat::PackageFiles(config.package_root));
    plat::AssetCatalog& catalog = plat::install_assets(*_engine);
    InstallAnalytics(*_engine);

    const auto scene = catalog.load_scene(plat::AssetKey(setup.first_scene));
    scene.wait_for_completion();
    if (scene.failed())
        throw std::runtime_error(
            plat::format("Could not load the first scene \"{0}\": {1}", setup.first_scene, scene.error()));
    Entrypoint* entry = _engine->find_object_of_type<Entrypoint>();
    if (!entry) throw std::runtime_error(plat::format("The first scene \"{0}\" has no entry point", setup.first_scene));
    if (setup.seed_given) {
        auto builder = std::make_shared<GameSystemsBuilder>();
        // The level generator takes a signed seed, so large values wrap: 4294967295 becomes -1.
        builder->LevelGenerationRandomSeed = static_cast<std::int32_t>(setup.seed);
        entry->SetSystemBuilder(builder);
    }
    _entry = plat::Handle<Entrypoint>(entry);
}

void HeadlessGame::step(float dt) {
    _engine->step(dt);
    // The pointer is taken once and then kept, so the systems stay reachable through systems()
    // even after the entry point is gone.
    if (const Entrypoint* e = entry(); e && !_systems) _systems = e->Systems();
}

}  // namespace zarn::app

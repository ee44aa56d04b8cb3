#include "services/ads/advertising_id_helper.hpp"

#include <mutex>

#include "core/engine/engine_scoped.hpp"
#include "platform/base/errors.hpp"
#include "services/ads/adv_id_android_plugin.hpp"

namespace zarn::ads {

namespace {
// The shared plugin belongs to the engine it was made in: its handles are that runtime's.
struct SharedPlugin {
    std::mutex Lock;
    std::shared_ptr<AdvIdAndroidPlugin> _androidPlugin;
};
std::shared_ptr<SharedPlugin> Shared() { return common::EngineScoped<SharedPlugin>::Current(); }
}  // namespace

AdvertisingIdHelper::AdvertisingIdHelper() {
    auto plugin = std::make_shared<AdvIdAndroidPlugin>();
    const auto shared = Shared();
    std::lock_guard lock(shared->Lock);
    shared->_androidPlugin = std::move(plugin);
}

bool AdvertisingIdHelper::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    std::shared_ptr<AdvIdAndroidPlugin> plugin;
    {
        const auto shared = Shared();
        std::lock_guard lock(shared->Lock);
        plugin = shared->_androidPlugin;
    }
    // Only after the engine that made it went: the next helper makes a new one.
    if (!plugin)
        throw plat::InvalidOperationException("The advertising-id plugin belongs to an engine that has ended.");
    plugin->RequestAdvertisingIdentifierAsync(std::move(callback));
    return true;
}

}  // namespace zarn::ads

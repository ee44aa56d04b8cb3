/*
 * Gives an engine one tracking prompt module, whose prompt flag starts from the engine's platform
 * name.
 */
#include "platform/native/tracking_authorization.hpp"

#include <memory>

#include "platform/engine/engine.hpp"

namespace plat::native {

TrackingAuthorization& TrackingAuthorization::of(Engine& engine) {
    if (TrackingAuthorization* installed = engine.module<TrackingAuthorization>()) return *installed;
    return engine.add_module(
        std::make_unique<TrackingAuthorization>(engine.application().platform() == kPromptPlatform));
}

TrackingAuthorization& TrackingAuthorization::install(Engine& engine, bool has_prompt) {
    TrackingAuthorization& installed = of(engine);
    // Changes the module in place, so references already handed out stay valid and the call count
    // is kept.
    installed.has_prompt_.store(has_prompt, std::memory_order_relaxed);
    return installed;
}

}  // namespace plat::native

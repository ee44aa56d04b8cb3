/*
 * Passes the configured frame rate to the engine's application object and reports a failure
 * through the returned task.
 */
#include "bootstrap/framework/framerate_bootstrapper.hpp"

#include <exception>

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> FramerateBootstrapper::Execute(const IBootstrapContext&) {
    // The engine lookup is inside the try as well, so a missing engine gives a failed task.
    try {
        plat::Engine::current().application().set_target_frame_rate(_targetFramerate);
    } catch (...) {
        return plat::async::from_exception(std::current_exception());
    }
    return plat::async::completed();
}

}  // namespace zarn::tubeway2

/*
 * Stores the build details in the shared services during startup and returns any exception inside
 * the task instead of throwing it at the caller.
 */
#include "bootstrap/framework/build_bootstrapper.hpp"

#include <exception>

#include "bootstrap/framework/build_details_reader.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

BuildBootstrapper::BuildBootstrapper(std::shared_ptr<Services> services) : _services(std::move(services)) {
    // Checked once here, because Execute dereferences the pointer without a test.
    if (!_services) throw plat::ArgumentNullException("services");
}

plat::async::Task<> BuildBootstrapper::Execute(const IBootstrapContext& ctx) {
    try {
        _services->Build = BuildDetailsReader::Read(ctx.Log());
    } catch (...) {
        return plat::async::from_exception(std::current_exception());
    }
    return plat::async::completed();
}

}  // namespace zarn::tubeway2

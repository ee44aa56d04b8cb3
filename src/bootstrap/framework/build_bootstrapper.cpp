#include "bootstrap/framework/build_bootstrapper.hpp"

#include <exception>

#include "bootstrap/framework/build_details_reader.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> BuildBootstrapper::Execute(const IBootstrapContext& ctx) {
    try {
        _services.Build = BuildDetailsReader::Read(ctx.Log());
    } catch (...) {
        return plat::async::from_exception(std::current_exception());
    }
    return plat::async::completed();
}

}  // namespace zarn::tubeway2

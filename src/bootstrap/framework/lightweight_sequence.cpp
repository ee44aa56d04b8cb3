/*
 * Describes a two-item start-up in which the build item comes before the frame rate item.
 */
#include "bootstrap/framework/lightweight_sequence.hpp"

#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/build_bootstrapper.hpp"
#include "bootstrap/framework/framerate_bootstrapper.hpp"

namespace zarn::tubeway2::Bootstrapping {

std::shared_ptr<const BootstrapSequence> MakeLightweightSequence(std::shared_ptr<Services> services) {
    // The lambda borrows the services parameter by reference, so it must run before this function
    // returns.
    return BootstrapBuilder::BuildSequential([&services](BootstrapSequenceBuilder& root) {
        root.AddItem("build", std::make_shared<BuildBootstrapper>(services));
        root.AddItem("framerate", std::make_shared<FramerateBootstrapper>(60));
    });
}

}  // namespace zarn::tubeway2::Bootstrapping

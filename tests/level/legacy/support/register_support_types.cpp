/*
 * Enters the test types in the registry under fixed names, passing a base class for those that are
 * used through one.
 */
#include "level/legacy/support/register_support_types.hpp"

#include "level/legacy/support/build_model_effect.hpp"
#include "level/legacy/support/runner_support.hpp"
#include "level/legacy/support/sample_client.hpp"
#include "level/legacy/support/sample_section.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner::testing {

void RegisterSampleTypes(plat::TypeRegistry& registry) {
    registry.component<SampleSection, BaseLevelSection>("Test.SampleSection");
    registry.component<SampleClient>("Test.SampleClient");
    // The shape is registered as a record, not as a component: it is a value the magnetizer effect
    // works with and has no scene object of its own.
    registry.record<SphereMagnetShape>("Test.SphereMagnetShape");
    registry.component<AddSphereMagnetizerEffect, gamecore::Effect>("Test.AddSphereMagnetizerEffect");
    registry.component<PlacePickupEffect, gamecore::Effect>("Test.PlacePickupEffect");
    registry.component<gamecore::testing::BuildModelEffect, gamecore::SkinnedModelBaseEffect>("Test.BuildModelEffect");
}

}  // namespace zarn::runner::testing

#include "level/legacy/support/register_support_types.hpp"

#include "level/legacy/support/build_model_effect.hpp"

#include "level/legacy/support/sample_client.hpp"
#include "level/legacy/support/sample_section.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner::testing {

void RegisterSampleTypes(plat::TypeRegistry& registry) {
    registry.component<SampleSection, BaseLevelSection>("Test.SampleSection");
    registry.component<SampleClient>("Test.SampleClient");
    registry.component<gamecore::testing::BuildModelEffect, gamecore::SkinnedModelBaseEffect>("Test.BuildModelEffect");
}

}  // namespace zarn::runner::testing

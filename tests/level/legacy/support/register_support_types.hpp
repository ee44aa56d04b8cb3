#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::runner::testing {

// The sample section, the sample client and the model-building effect, for content that uses
// them.
void RegisterSampleTypes(plat::TypeRegistry& registry);

}  // namespace zarn::runner::testing

#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::runner::testing {

// The sample section and the sample client, for content that uses them.
void RegisterSampleTypes(plat::TypeRegistry& registry);

}  // namespace zarn::runner::testing

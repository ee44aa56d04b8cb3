#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::bootstrap_model {

// The start-up records that data files name.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::bootstrap_model

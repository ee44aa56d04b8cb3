#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::services_model {

// The records of this model that data files name.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::services_model

#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::level {

// The level subsystem's scene components that data files name.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::level

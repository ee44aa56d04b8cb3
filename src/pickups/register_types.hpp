#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::pickups {

// The pickups subsystem's scene components that data files name (those that need the level
// subsystem, so they cannot live with the records).
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::pickups

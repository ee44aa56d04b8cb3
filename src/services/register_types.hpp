#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::services {

// The consent screens, which content names.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::services

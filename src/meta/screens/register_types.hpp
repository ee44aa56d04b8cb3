#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::meta_screens {

// The reward widgets and screens.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::meta_screens

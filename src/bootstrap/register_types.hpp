#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::bootstrap {

// The composition root's own types that data files name (the entry component).
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::bootstrap

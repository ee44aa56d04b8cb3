#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::common {

// The core library's types that data files name.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::common

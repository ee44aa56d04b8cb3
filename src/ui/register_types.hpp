#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::ui {

// The UI framework's components and records that content names.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::ui

#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::gamecore {

// The legacy level-design library's authored types, under their namespaced names
// ("ZARN.GameCore.BoolCondition", ...). Needs the player model's types registered first.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::gamecore

#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::gamecore {

// The legacy rigs, skinned models and their mappings, and the rig's animation effects.
void RegisterRigTypes(plat::TypeRegistry& registry);

}  // namespace zarn::gamecore

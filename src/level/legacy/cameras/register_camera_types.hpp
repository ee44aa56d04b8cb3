#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::gamecore {

// The legacy camera adjustment and tagged virtual cameras.
void RegisterCameraTypes(plat::TypeRegistry& registry);

}  // namespace zarn::gamecore

/*
 * Declares the call that enters the camera rig's types in a registry.
 */
#pragma once

namespace plat {

class TypeRegistry;

void register_camrig_types(TypeRegistry& registry);

}  // namespace plat

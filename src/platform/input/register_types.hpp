#pragma once

namespace plat {

class TypeRegistry;

// The enumeration "KeyCode".
void register_input_types(TypeRegistry& registry);

}  // namespace plat

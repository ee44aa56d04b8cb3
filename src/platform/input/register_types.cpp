/*
 * Makes KeyCode known to the type registry under the name "KeyCode".
 */
#include "platform/input/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/input/key_code.hpp"

namespace plat {

void register_input_types(TypeRegistry& registry) { registry.enumeration<KeyCode>("KeyCode"); }

}  // namespace plat

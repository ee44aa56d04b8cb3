#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn {

// The one list of type registrations: every module's register_types, so that data files can
// name the types. The game executable and the content-check tool both call it before loading
// content. Registering twice is harmless.
void register_all_types(plat::TypeRegistry& registry);

}  // namespace zarn

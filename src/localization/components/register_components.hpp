#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::localization {

// The localize components, for templates and scenes.
void register_components(plat::TypeRegistry& registry);

}  // namespace zarn::localization

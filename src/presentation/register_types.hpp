#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::presentation {

// The presentation's scene components, state behaviours and the theme triggers' records.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::presentation

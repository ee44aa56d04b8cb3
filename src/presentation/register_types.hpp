#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::presentation {

// The presentation's scene components and state behaviours.
void register_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::presentation

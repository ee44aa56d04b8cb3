#pragma once

#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace zarn::tubeway2 {

// The content check's rule for a provider that only acts through a conversion (a pickup's
// return to its pool, for one): some ConvertToEntity on its object or above must list it, or
// the object never becomes an entity and a themed entity node can only keep it as a plain copy.
void CheckProviderIsConverted(const plat::Object& instance, std::vector<std::string>& problems,
                              std::vector<std::string>& warnings);

}  // namespace zarn::tubeway2

#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::ads {

// The authored records of the ads framework (user data sets, placements, capping lists), for
// the content that configures a provider. The game registers none of it: it ships no ads content.
void RegisterAdRecordTypes(plat::TypeRegistry& registry);

}  // namespace zarn::ads

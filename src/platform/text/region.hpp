#pragma once

#include <string>

namespace plat::text {

// The two-letter region name ("US") of the culture with that numeric identifier.
// ArgumentException for a neutral culture (one without a region, such as "en" or the invariant
// culture) and for an identifier no culture has.
std::string region_name(int lcid);

}  // namespace plat::text

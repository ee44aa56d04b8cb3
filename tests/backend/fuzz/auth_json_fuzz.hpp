#pragma once

#include <string_view>

namespace zarn::testing {

// Reads the text as a stored identity and as the account service's answer. Either may fail only
// with the failures the account library names (its own, or a null record); a stored identity that
// reads writes back to a text that reads the same. Anything else aborts.
void FuzzAuthJson(std::string_view text);

}  // namespace zarn::testing

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Object;
}

namespace zarn::common {

// InvalidOperationException "<type> '<name>' is not usable: <problem>; <problem>" when there is
// any problem, so that every config refuses unusable values with the same message.
void ThrowIfProblems(std::string_view type, const plat::Object& config, const std::vector<std::string>& problems);

}  // namespace zarn::common

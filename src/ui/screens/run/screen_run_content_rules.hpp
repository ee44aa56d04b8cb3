#pragma once

#include <string>
#include <vector>

namespace plat {
class Object;
}

namespace zarn::tubeway2 {

// content-check's rule on the run screen: every template with its two halves (or the perk
// badge with a first clip), every feedback timeline ending in the signal that calls its
// completion half's OnCompleted, and a slot for every power-up whose feedback the run makes.
void CheckScreenRunContent(const plat::Object& instance, std::vector<std::string>& problems,
                           std::vector<std::string>& warnings);

}  // namespace zarn::tubeway2

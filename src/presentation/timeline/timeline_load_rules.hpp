#pragma once

#include <string>
#include <vector>

namespace plat {
class Object;
}

namespace zarn::tubeway2 {

// The load rule of timeline assets: a duration of 0 s or more, and every marker (of the marker
// track and of every track) from 0 s to that end. A marker outside never fires, and a flow that
// waits for its signal would wait for good.
void CheckTimelineTimes(const plat::Object& instance, std::vector<std::string>& errors);

}  // namespace zarn::tubeway2

#pragma once

#include <memory>
#include <vector>

#include "level/legacy/data/base_data.hpp"

namespace zarn::gamecore {

class Actor;

// A record of actors, starting empty.
class ActorGroup : public BaseDataOf<std::vector<std::shared_ptr<Actor>>> {};

}  // namespace zarn::gamecore

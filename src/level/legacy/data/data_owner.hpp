#pragma once

#include <memory>

#include "level/legacy/data/base_data.hpp"

namespace zarn::gamecore {

class Actor;

// The actor a container belongs to (kept weakly: the actor owns its container).
class DataOwner : public BaseDataOf<std::weak_ptr<Actor>> {};

}  // namespace zarn::gamecore

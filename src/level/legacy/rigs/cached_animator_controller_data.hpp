#pragma once

#include <memory>

#include "level/legacy/data/base_data.hpp"
#include "platform/anim/runtime_animator_controller.hpp"

namespace zarn::gamecore {

// The controller an actor's rig plays, kept in the actor's container.
class CachedAnimatorControllerData : public BaseDataOf<std::shared_ptr<plat::RuntimeAnimatorController>> {};

}  // namespace zarn::gamecore

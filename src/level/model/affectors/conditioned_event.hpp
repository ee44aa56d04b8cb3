#pragma once

#include <vector>

#include "level/model/sections/condition.hpp"
#include "platform/engine/event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Authored callbacks that fire when their conditions start to hold.
struct ConditionedEvent {
    std::vector<plat::Handle<Condition>> Conditions;
    plat::EngineEvent<> OnCondition;

    static void reflect(plat::TypeBuilder<ConditionedEvent>& t);
};

}  // namespace zarn::tubeway2

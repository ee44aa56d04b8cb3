/*
 * Folds a list of conditions into one result.
 */
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

bool Condition::AllHold(std::span<const plat::Handle<Condition>> conditions, const LevelGenerationComponent& level,
                        const SharedData& shared) {
    bool all = true;
    // The call stands left of &&, so short-circuiting cannot skip it: after false, a true still
    // runs and leaves all false.
    for (const plat::Handle<Condition>& condition : conditions) all = condition->Evaluate(level, shared) && all;
    return all;
}

}  // namespace zarn::tubeway2

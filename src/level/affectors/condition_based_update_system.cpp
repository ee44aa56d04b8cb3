/*
 * Looks for the first event whose conditions hold, per affector and against the level state, and
 * invokes its callback if its index differs from the last one noted.
 */
#include "level/affectors/condition_based_update_system.hpp"

namespace zarn::tubeway2 {

void ConditionBasedUpdateSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity g : _generation) {
        const LevelGenerationComponent& level = _levels->get(g);
        for (const plat::ecs::Entity e : _affectors) {
            ConditionBasedComponent& affector = _conditionBased->get(e);
            if (!affector.Affector || !affector.ConditionedEvents) continue;
            std::vector<ConditionedEvent>& events = *affector.ConditionedEvents;
            for (std::size_t j = 0; j < events.size(); ++j) {
                if (!Condition::AllHold(events[j].Conditions, level, *_shared)) continue;
                const auto index = static_cast<std::int32_t>(j);
                // First passing indexes of 1, 1, 0 fire event 1 once, then event 0. A frame where
                // none passes leaves LastSucceeded alone, so the same event passing again
                // afterwards does not fire.
                if (index != affector.LastSucceeded) {
                    // Noted first: a callback may end this very affector.
                    affector.LastSucceeded = index;
                    events[j].OnCondition.invoke();
                }
                // Earlier events take priority. Leaving here also means the affector and its list
                // are not read after the callback.
                break;
            }
        }
    }
}

}  // namespace zarn::tubeway2

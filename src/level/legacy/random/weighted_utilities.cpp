/*
 * Draws the number that PickWeighted counts down, which needs a current engine.
 */
#include "level/legacy/random/weighted_utilities.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::gamecore {

float WeightedUtilities::GlobalDraw(float total) { return plat::Engine::current().random().range(0.0f, total); }

}  // namespace zarn::gamecore

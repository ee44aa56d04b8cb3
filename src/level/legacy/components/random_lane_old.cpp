/*
 * Picks a lane, moves the object there and hands over to the base spawn. Spawn is a plain function
 * returning the base task, so the move and the exception happen during the call, before any wait
 * on the limiter.
 */
#include "level/legacy/components/random_lane_old.hpp"

#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> RandomLane_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                                          gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) {
    if (_cachedLocalPosition.z < 0.0f) _cachedLocalPosition = transform().local_position();
    // Refills only once empty: with three lanes and _noRepeat, the fourth spawn starts a new
    // round.
    if (_currentLanes.empty()) _currentLanes = _lanes;
    if (_currentLanes.empty()) throw LevelDesignException("the random lane " + owner().name() + " has no lanes");
    // Keyed by the cached place, so the lane chosen last time does not influence the draw.
    const std::size_t index = random.RandomElementIndex(GetKey(_cachedLocalPosition), _currentLanes.size());
    const std::int32_t lane = _currentLanes[index];
    if (_noRepeat) _currentLanes.erase(_currentLanes.begin() + static_cast<std::ptrdiff_t>(index));
    // Measured from the cached place, not the current one: lane -1 from x 1 gives -2.
    transform().set_local_position(_cachedLocalPosition +
                                   plat::Vec3(static_cast<float>(lane) * kLaneWidth, 0.0f, 0.0f));
    return BaseLevelComponent_Old::Spawn(data, theme, offset, random, limiter);
}

void RandomLane_Old::reflect(plat::TypeBuilder<RandomLane_Old>& t) {
    t.field("_lanes", &RandomLane_Old::_lanes).field("_noRepeat", &RandomLane_Old::_noRepeat);
}

}  // namespace zarn::runner

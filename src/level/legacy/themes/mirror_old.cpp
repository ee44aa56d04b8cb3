/*
 * Draws a number keyed by GetKey before the base spawn and turns it into a scale of -1 or 1 on x.
 */
#include "level/legacy/themes/mirror_old.hpp"

#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> Mirror_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                                      gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) {
    const float v = random.RangeFloat(GetKey(), 0.0f, 1.0f);
    // Both outcomes write the scale, so an earlier spawn's mirroring does not linger: at 0.5, a
    // draw of 0.3 mirrors and 0.5 does not.
    transform().set_local_scale(v < _probability ? plat::Vec3(-1.0f, 1.0f, 1.0f) : plat::Vec3(1.0f));
    return BaseLevelComponent_Old::Spawn(data, theme, offset, random, limiter);
}

void Mirror_Old::reflect(plat::TypeBuilder<Mirror_Old>& t) {
    t.field("_probability", &Mirror_Old::_probability).field("_mirrorPreview", &Mirror_Old::_mirrorPreview);
}

}  // namespace zarn::runner

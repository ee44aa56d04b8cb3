/*
 * Turns an axis into its unit vector, which callers can scale by a distance.
 */
#include "core/utils/axis.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2::AxisExtension {

plat::Vec3 GetVector(Axis axis) {
    switch (axis) {
        case Axis::X: return {1, 0, 0};
        case Axis::Y: return {0, 1, 0};
        case Axis::Z: return {0, 0, 1};
    }
    // Enums can hold values outside their enumerators, for example after a cast.
    throw plat::NotImplementedException();
}

}  // namespace zarn::tubeway2::AxisExtension

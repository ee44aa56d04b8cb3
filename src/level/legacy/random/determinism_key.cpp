/*
 * Implements the shared four-integer key: slot 0 is the object key, slots 1 to 3 the rounded
 * offsets.
 */
#include "level/legacy/random/determinism_key.hpp"

#include <cmath>

#include "core/utils/truncate_to_int.hpp"
#include "level/legacy/data/wrapping_add.hpp"
#include "platform/base/format.hpp"

namespace zarn::gamecore {

namespace {

// The default rounding mode rounds halves to the even integer.
std::int32_t Nearest(float value) { return common::TruncateToInt(std::nearbyint(value)); }

// The integer sum wraps on overflow, and the float loses precision above 2^24: 16777216 + 1 gives
// 16777216.
std::int32_t SumOffset(std::int32_t a, std::int32_t b) { return Nearest(static_cast<float>(WrappingAdd(a, b))); }

}  // namespace

std::array<std::int32_t, 4>& DeterminismKey::Own() {
    // The new integers start at zero. Copies taken while the key had none do not share them.
    if (!_key) _key = std::make_shared<std::array<std::int32_t, 4>>();
    return *_key;
}

void DeterminismKey::Set(float x, float y, float z) {
    std::array<std::int32_t, 4>& key = Own();
    key[1] = Nearest(x);
    key[2] = Nearest(y);
    key[3] = Nearest(z);
}

std::array<std::int32_t, 4> DeterminismKey::Sum(const DeterminismKey& origin, const DeterminismKey& instance) {
    // The origin's object key is ignored: (1, 2, 3, 4) and (9, 10, 20, 30) give (9, 12, 23, 34).
    return {instance.ObjectKey(), SumOffset(origin.XOffset(), instance.XOffset()),
            SumOffset(origin.YOffset(), instance.YOffset()), SumOffset(origin.ZOffset(), instance.ZOffset())};
}

DeterminismKey operator+(const DeterminismKey& origin, const DeterminismKey& instance) {
    const std::array<std::int32_t, 4> sum = DeterminismKey::Sum(origin, instance);
    // The result has its own integers, so setting its offsets leaves both operands unchanged.
    return DeterminismKey(sum[0], sum[1], sum[2], sum[3]);
}

std::string DeterminismKey::ToString() const {
    return plat::format("O: {0} X: {1} Y: {2} Z: {3}", ObjectKey(), XOffset(), YOffset(), ZOffset());
}

}  // namespace zarn::gamecore

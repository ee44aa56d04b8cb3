/*
 * Keeps recent frame rates in a ring buffer and publishes the newest rate and their average.
 * init() empties the window and provides the stats entity; run() then stores one sample per frame,
 * recomputes the average and writes it to the stats and the shared run data.
 */
#include "debug/systems/fps_sampler_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/truncate_to_int.hpp"
#include "platform/base/math.hpp"

namespace zarn::tubeway2 {

std::int16_t FPSSamplerSystem::SampleOf(float unscaledDelta) {
    // 1/0 and the overflow of a very short frame have no 16-bit value: no sample, and the
    // saturated maximum.
    if (!(unscaledDelta > 0.0f)) return 0;
    const std::int32_t rate = common::TruncateToInt(plat::round_half_even(1.0f / unscaledDelta));
    // A frame of 0.02 s gives 50; one of 0.00001 s gives about 100000, cut to 32767 before the
    // narrowing cast.
    return static_cast<std::int16_t>(std::min<std::int32_t>(rate, std::numeric_limits<std::int16_t>::max()));
}

void FPSSamplerSystem::init(plat::ecs::Systems&) {
    _samples.fill(0);
    _count = 0;
    _next = 0;
    // An entity left from an earlier run is reused, so repeated init() calls don't pile up more.
    if (_stats->empty()) _statsPool->add(_world->new_entity());
}

void FPSSamplerSystem::run(plat::ecs::Systems&) {
    const float delta = _shared->Time.DeltaUnscaled;
    // Frames without elapsed time (or with NaN) are left out, so they don't pull the average down.
    if (!(delta > 0.0f)) return;
    const std::int16_t current = SampleOf(delta);
    _samples[static_cast<std::size_t>(_next)] = current;
    _next = static_cast<std::int16_t>((_next + 1) % SampleCapacity);
    _count = std::min<std::int16_t>(static_cast<std::int16_t>(_count + 1), SampleCapacity);
    std::int32_t sum = 0;
    // Until the buffer is full, the samples fill it from index 0. A full window sums to at most
    // 1024 x 32767 = 33553408, well within 32 bits.
    for (std::int16_t i = 0; i < _count; ++i) sum += _samples[static_cast<std::size_t>(i)];
    // Integer division drops the fraction: 60 and 61 average to 60. _count is at least 1 here.
    const float average = static_cast<float>(sum / _count);
    for (const plat::ecs::Entity e : _stats) {
        FPSStatsComponent& stats = _statsPool->get(e);
        stats.CurrentFPS = current;
        stats.AverageFPS = average;
    }
    _shared->Run->AverageFPS = average;
}

}  // namespace zarn::tubeway2

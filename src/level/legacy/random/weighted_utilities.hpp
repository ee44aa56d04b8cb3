#pragma once

#include <ranges>

namespace zarn::gamecore {

// An item a weighted pick chooses from.
class IWeighted {
public:
    virtual float Weight() const = 0;

protected:
    ~IWeighted() = default;
};

namespace detail {

// The sum of the weights, in order, in single precision.
template <class Items>
float TotalWeight(const Items& items) {
    float total = 0.0f;
    for (const auto& item : items) total += item->Weight();
    return total;
}

// The first item after whose weight r drops below 0; none (a value-initialised item) when the
// items end first.
template <class Items>
std::ranges::range_value_t<Items> PickWeighted(const Items& items, float r) {
    for (const auto& item : items) {
        r -= item->Weight();
        if (r < 0.0f) return item;
    }
    return {};
}

}  // namespace detail

class WeightedUtilities {
public:
    WeightedUtilities() = delete;

    // A pick by the engine's global random, uniform over [0, total]: not deterministic.
    // Items are pointers (or handles) to IWeighted kinds.
    template <class Items>
    static std::ranges::range_value_t<Items> GetWeightedRandom(const Items& items) {
        return detail::PickWeighted(items, GlobalDraw(detail::TotalWeight(items)));
    }

private:
    static float GlobalDraw(float total);
};

}  // namespace zarn::gamecore

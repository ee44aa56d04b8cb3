#pragma once

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <utility>

#include "level/legacy/data/base_data.hpp"
#include "level/legacy/data/wrapping_add.hpp"
#include "level/legacy/random/determinism_key.hpp"
#include "level/legacy/random/weighted_utilities.hpp"
#include "level/legacy/random/xx_hash.hpp"
#include "platform/base/errors.hpp"

namespace zarn::gamecore {

// Keyed deterministic randomness: every value is the xxHash32 of RandomOrigin plus the request's
// key, so it depends on the seed, the origin and the key only, never on what was drawn before.
class ZarnRandomInstance {
public:
    static constexpr double MaxRandValue = 4294967295.0;
    // Draws of RandomElementNoRepeats after the first, when every one is the last pick.
    static constexpr int kMaxRedraws = 16;

    ZarnRandomInstance() = default;

    const DeterminismKey& RandomOrigin() const { return _randomOrigin; }
    void SetRandomOrigin(DeterminismKey origin) { _randomOrigin = std::move(origin); }
    std::uint32_t Seed() const { return _randomGen.Seed(); }
    void SetSeed(std::uint32_t seed) { _randomGen.SetSeed(seed); }

    std::uint32_t NextHash(const DeterminismKey& key) const;
    std::uint32_t Value(const DeterminismKey& key) const { return NextHash(key); }
    // In [min, max]: max only when the single-precision value reaches the top. max <= min gives
    // min without hashing.
    std::int32_t Range(const DeterminismKey& key, std::int32_t min, std::int32_t max) const;
    // In [min, max], both ends reachable; min >= max gives min without hashing.
    float RangeFloat(const DeterminismKey& key, float min, float max) const;
    // The step from a hash to a value: min at hash 0, max at MaxRandValue.
    static float ValueFromHash(std::uint32_t hash, float min, float max);
    // A draw of Range(key, 0, count) as an index: count itself, which the draw can give, is the
    // last element. Every draw used as an index goes through here.
    static std::size_t IndexFromDraw(std::int32_t draw, std::size_t count);

    std::size_t RandomElementIndex(const DeterminismKey& key, std::size_t count) const {
        return IndexFromDraw(Range(key, 0, CountOf(count)), count);
    }
    // ArgumentException for an empty collection.
    template <class Collection>
    decltype(auto) RandomElement(const DeterminismKey& key, Collection& collection) const {
        RequireElements(std::size(collection));
        return collection[RandomElementIndex(key, std::size(collection))];
    }
    // Redraws, with the key's Z offset raised by one each time (on a copy of the key), while the
    // draw is the last pick; after kMaxRedraws redraws the last draw stands.
    template <class Collection, class Element>
    Element RandomElementNoRepeats(const DeterminismKey& key, const Collection& collection, const Element& last) const {
        const std::size_t count = std::size(collection);
        RequireElements(count);
        if (count == 1) return collection[0];
        DeterminismKey copy(key.ObjectKey(), key.XOffset(), key.YOffset(), key.ZOffset());
        Element drawn = collection[RandomElementIndex(copy, count)];
        for (int redraw = 0; redraw < kMaxRedraws && drawn == last; ++redraw) {
            copy.SetZ(WrappingAdd(copy.ZOffset(), 1));
            drawn = collection[RandomElementIndex(copy, count)];
        }
        return drawn;
    }
    // Every draw of one shuffle uses the same key.
    template <class List>
    void Shuffle(const DeterminismKey& key, List& list) const {
        using std::swap;
        std::size_t n = std::size(list);
        while (n > 1) {
            const std::size_t k = IndexFromDraw(Range(key, 0, CountOf(n)), n);
            --n;
            swap(list[k], list[n]);
        }
    }
    // Items are pointers (or handles) to IWeighted kinds; none when the weights end first (a
    // total of 0, for one).
    template <class Items>
    std::ranges::range_value_t<Items> GetWeightedRandom(const DeterminismKey& key, const Items& items) const {
        return detail::PickWeighted(items, RangeFloat(key, 0.0f, detail::TotalWeight(items)));
    }

private:
    static std::int32_t CountOf(std::size_t count);
    static void RequireElements(std::size_t count) {
        if (count == 0) throw plat::ArgumentException("A random element of an empty collection.", "collection");
    }

    XXHash _randomGen{1337};
    DeterminismKey _randomOrigin{0};
};

// A container's random source.
class ZarnRandomData : public BaseDataOf<ZarnRandomInstance> {};

}  // namespace zarn::gamecore

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/hashing/i_randomizer.hpp"
#include "level/model/weighted/i_weighted_random.hpp"

namespace zarn::tubeway2 {

// A compact no-repeat cycle over copied data and weights: elements are marked used one by one;
// when the last one is marked the cycle starts again with that element held out until the
// next mark. Weights of 0 or below count as 1.
template <class T>
class WeightedCycle {
public:
    WeightedCycle() = default;

    // Elements given as IWeightedRandom<T> values or as pointers to them (raw or smart).
    template <class Range>
    explicit WeightedCycle(const Range& elements) {
        for (const auto& element : elements) {
            const IWeightedRandom<T>& e = AsWeighted(element);
            const float weight = e.Weight() > 0.0f ? e.Weight() : 1.0f;
            _elementData.push_back(e.Data());
            _elementUsed.push_back(false);
            _elementWeight.push_back(weight);
            _totalWeight += weight;
        }
        _elementCount = static_cast<std::int32_t>(_elementData.size());
        _availableCount = _elementCount;
        _availableWeight = _totalWeight;
    }

    void Reset() {
        _availableWeight = _totalWeight;
        _heldIndex = -1;
        _availableCount = _elementCount;
        std::fill(_elementUsed.begin(), _elementUsed.end(), false);
    }

    T RandomElement(common::IRandomizer& randomizer) const {
        return RandomElement(randomizer.Range(0.0f, _availableWeight));
    }

    // The first unused element at which the number, clamped to the available weight, runs out.
    T RandomElement(float number) const {
        if (_elementCount == 0) return T{};
        if (_elementCount == 1) return _elementData.front();
        float n = std::clamp(number, 0.0f, _availableWeight);
        for (std::size_t i = 0; i < _elementData.size(); ++i) {
            if (_elementUsed[i]) continue;
            n -= _elementWeight[i];
            if (n <= 0.0f) return _elementData[i];
        }
        return T{};
    }

    // False for a cycle of at most one element, an element not in the cycle or one already
    // used; any call but the first of those releases the element held out.
    bool MarkUsed(const T& element) {
        if (_elementCount <= 1) return false;
        if (_heldIndex != -1) {
            const auto held = static_cast<std::size_t>(_heldIndex);
            _availableCount += 1;
            _availableWeight += _elementWeight[held];
            _elementUsed[held] = false;
            _heldIndex = -1;
        }
        const auto found = std::find(_elementData.begin(), _elementData.end(), element);
        if (found == _elementData.end()) return false;
        const auto i = static_cast<std::size_t>(found - _elementData.begin());
        if (_elementUsed[i]) return false;
        const bool wasLast = _availableCount == 1;
        _elementUsed[i] = true;
        _availableCount -= 1;
        _availableWeight -= _elementWeight[i];
        if (wasLast) {
            _availableCount = _elementCount;
            _availableWeight = _totalWeight;
            std::fill(_elementUsed.begin(), _elementUsed.end(), false);
            _heldIndex = static_cast<std::int32_t>(i);
            _elementUsed[i] = true;
            _availableCount -= 1;
            _availableWeight -= _elementWeight[i];
        }
        return true;
    }

    std::int32_t ElementCount() const { return _elementCount; }
    std::int32_t AvailableCount() const { return _availableCount; }
    float AvailableWeight() const { return _availableWeight; }

private:
    template <class E>
    static const IWeightedRandom<T>& AsWeighted(const E& element) {
        if constexpr (std::is_base_of_v<IWeightedRandom<T>, E>) return element;
        else return *element;
    }

    std::int32_t _elementCount = 0;
    std::vector<T> _elementData;
    std::vector<bool> _elementUsed;
    std::vector<float> _elementWeight;
    float _totalWeight = 0.0f;
    std::int32_t _availableCount = 0;
    float _availableWeight = 0.0f;
    std::int32_t _heldIndex = -1;
};

}  // namespace zarn::tubeway2

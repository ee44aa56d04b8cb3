#pragma once

#include <utility>

#include "level/model/weighted/i_weighted_random.hpp"

namespace zarn::tubeway2 {

// A plain (weight, value) element, for lists built over values such as child indexes or lanes.
template <class T>
class WeightedEntry final : public IWeightedRandom<T> {
public:
    WeightedEntry(float weight, T data) : _weight(weight), _data(std::move(data)) {}

    float Weight() const override { return _weight; }
    T Data() const override { return _data; }

private:
    float _weight;
    T _data;
};

}  // namespace zarn::tubeway2

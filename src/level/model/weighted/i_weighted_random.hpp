#pragma once

namespace zarn::tubeway2 {

// An element of a weighted list: its weight is read each time a list walks it.
template <class T>
class IWeightedRandom {
public:
    virtual ~IWeightedRandom() = default;
    virtual float Weight() const = 0;
    virtual T Data() const = 0;
};

}  // namespace zarn::tubeway2

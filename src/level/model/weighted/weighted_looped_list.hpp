#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/hashing/i_randomizer.hpp"
#include "level/model/weighted/i_weighted_random.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

// A weighted draw with replacement. The draw arithmetic is part of the track's determinism:
// one Range draw over the total weight, then a walk in insertion order.
//
// Elements are shared with whoever made them; the randomizer is shared with the list's owner.
// Negative weights have no meaning here and are not rejected.
template <class T>
class WeightedLoopedList {
public:
    using Element = std::shared_ptr<const IWeightedRandom<T>>;

    // An empty list. ArgumentNullException without a randomizer.
    WeightedLoopedList(std::shared_ptr<common::IRandomizer> randomizer, std::int32_t capacity)
        : _randomizer(std::move(randomizer)) {
        RequireRandomizer();
        if (capacity > 0) _data.reserve(static_cast<std::size_t>(capacity));
    }

    // The elements in sequence order. ArgumentNullException without a randomizer or for an
    // empty element.
    template <class Range>
    WeightedLoopedList(const Range& elements, std::shared_ptr<common::IRandomizer> randomizer)
        : _randomizer(std::move(randomizer)) {
        RequireRandomizer();
        for (const auto& element : elements) AddElement(element);
    }

    virtual ~WeightedLoopedList() = default;
    WeightedLoopedList(const WeightedLoopedList&) = delete;
    WeightedLoopedList& operator=(const WeightedLoopedList&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(_data.size()); }

    // ArgumentNullException for an empty element.
    virtual void Add(Element element) { AddElement(std::move(element)); }

    virtual void Clear() {
        _data.clear();
        _totalWeight = 0.0f;
        _count = 0;
    }

    // The default value of T for an empty list, the only element without drawing, else one draw.
    virtual T Next() {
        if (_data.empty()) return T{};
        if (_data.size() == 1) return _data.front()->Data();
        float r = _randomizer->Range(0.0f, _totalWeight);
        for (std::size_t i = 0; i < _data.size(); ++i) {
            if (!IsAvailable(i)) continue;
            r -= _data[i]->Weight();
            if (r <= 0.0f) return _data[i]->Data();
        }
        // Float error left r above 0 past the last element.
        return _data.front()->Data();
    }

    // The elements that can be drawn now, with their indexes, in index order.
    std::vector<std::pair<Element, std::int32_t>> GetEnumerable() const {
        std::vector<std::pair<Element, std::int32_t>> out;
        for (std::size_t i = 0; i < _data.size(); ++i)
            if (IsAvailable(i)) out.emplace_back(_data[i], static_cast<std::int32_t>(i));
        return out;
    }

protected:
    virtual bool IsAvailable(std::size_t) const { return true; }

    std::vector<Element> _data;
    std::shared_ptr<common::IRandomizer> _randomizer;
    float _totalWeight = 0.0f;
    std::int32_t _count = 0;

private:
    void RequireRandomizer() const {
        if (!_randomizer) throw plat::ArgumentNullException("randomizer");
    }
    void AddElement(Element element) {
        if (!element) throw plat::ArgumentNullException("element");
        _totalWeight += element->Weight();
        _count += 1;
        _data.push_back(std::move(element));
    }
};

}  // namespace zarn::tubeway2

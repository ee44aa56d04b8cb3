#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "level/model/weighted/weighted_looped_list.hpp"

namespace zarn::tubeway2 {

// Weighted draws without replacement that loop: each loop returns every element once, the last
// element of a loop is returned without a draw and is held out of the next loop's first draw,
// so no element comes twice in a row.
template <class T>
class WeightedLoopedNoRepeatList final : public WeightedLoopedList<T> {
    using Base = WeightedLoopedList<T>;

public:
    using typename Base::Element;

    template <class Range>
    WeightedLoopedNoRepeatList(const Range& elements, std::shared_ptr<common::IRandomizer> randomizer)
        : Base(elements, std::move(randomizer)), _state(this->_data.size(), true) {}

    // An added element is available in the current loop.
    void Add(Element element) override {
        Base::Add(std::move(element));
        _state.push_back(true);
    }

    void Clear() override {
        Base::Clear();
        _state.clear();
        _previousLoopCarryOn.reset();
    }

    T Next() override {
        auto& data = this->_data;
        if (data.empty()) return T{};
        T result = data.front()->Data();
        if (this->_count == 1) {
            // Start a new loop: the one element left is returned and held out, the others return.
            for (std::size_t i = 0; i < data.size(); ++i) {
                const float weight = data[i]->Weight();
                if (_state[i]) {
                    result = data[i]->Data();
                    _previousLoopCarryOn = i;
                    this->_totalWeight -= weight;
                    this->_count -= 1;
                } else {
                    this->_totalWeight += weight;
                    this->_count += 1;
                }
                _state[i] = !_state[i];
            }
            return result;
        }
        float r = this->_randomizer->Range(0.0f, this->_totalWeight);
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (!_state[i]) continue;
            const float weight = data[i]->Weight();
            r -= weight;
            if (r <= 0.0f) {
                result = data[i]->Data();
                _state[i] = false;
                this->_totalWeight -= weight;
                this->_count -= 1;
                break;
            }
        }
        if (_previousLoopCarryOn) {
            const std::size_t held = *_previousLoopCarryOn;
            _state[held] = true;
            this->_totalWeight += data[held]->Weight();
            this->_count += 1;
            _previousLoopCarryOn.reset();
        }
        return result;
    }

protected:
    bool IsAvailable(std::size_t index) const override { return _state[index]; }

private:
    std::vector<bool> _state;  // true: not yet returned in this loop
    std::optional<std::size_t> _previousLoopCarryOn;
};

// The list a node or section asks for with its no-repeat switch.
template <class T, class Range>
std::unique_ptr<WeightedLoopedList<T>> MakeWeightedLoopedList(const Range& elements,
                                                              std::shared_ptr<common::IRandomizer> randomizer,
                                                              bool noRepeat) {
    if (noRepeat) return std::make_unique<WeightedLoopedNoRepeatList<T>>(elements, std::move(randomizer));
    return std::make_unique<WeightedLoopedList<T>>(elements, std::move(randomizer));
}

}  // namespace zarn::tubeway2

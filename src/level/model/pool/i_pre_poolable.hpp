#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Content listed for pooling ahead of use. Nothing pre-creates instances from it yet: the
// listing only names what a pool tear-down empties.
template <class T>
class IPrePoolable {
public:
    virtual ~IPrePoolable() = default;
    virtual T Data() const = 0;
    virtual std::int32_t PrePoolAmount() const = 0;
};

}  // namespace zarn::tubeway2

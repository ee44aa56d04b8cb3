#pragma once

#include <cstdint>

#include "core/tags/data_tag.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// One kind of pickup a dug-up patch gives, and how many of it.
struct BuriedElement {
    common::DataTag _elementTag{};  // the theme's tag of the pickup's template
    std::int32_t _amount = 0;

    common::DataTag ElementTag() const { return _elementTag; }
    std::int32_t Amount() const { return _amount; }

    static void reflect(plat::TypeBuilder<BuriedElement>& t);
};

}  // namespace zarn::tubeway2
